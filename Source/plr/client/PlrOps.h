// Opcodes of the requests a running player accepts on its local socket.
#pragma once

#include <cstdint>

enum PlrOpcode : uint32_t {
    PLR_OP_REQUEST_SHUTDOWN = 2000,
    PLR_OP_BRING_TO_FRONT = 2001,
    PLR_OP_ENABLE_ECO_MODE = 2002,
    PLR_OP_MUTE_MEDIA = 2003,
    PLR_OP_RESIZE_WINDOW = 2004,
    PLR_OP_LAUNCH_APP_STORE = 2005,
    PLR_OP_LAUNCH_APP_STORE_SEARCH = 2006,
    PLR_OP_LAUNCH_APP = 2007,
    PLR_OP_LAUNCH_URL = 2008,
    PLR_OP_UNINSTALL_APP = 2009,
    PLR_OP_INSTALL_APK = 2010,
    PLR_OP_MNS_SYNC_KEY_EVENT = 2011,
    PLR_OP_MNS_SYNC_MOUSE_EVENT = 2012,
    PLR_OP_MNS_SYNC_IME_EVENT = 2013,
    PLR_OP_MNS_SYNC_UI_EVENT = 2014,
    PLR_OP_MNS_SYNC_START = 2015,
    PLR_OP_MNS_SYNC_STOP = 2016,
    PLR_OP_ON_CONF_CHANGED = 2017,
    PLR_OP_MNS_ON_ANY_MACRO_CHANGED = 2018,
    PLR_OP_MNS_SYNC_PAUSE_RESUME = 2019,
    PLR_OP_MNS_SYNC_UI_VOLUME_EVENT = 2020,
    PLR_OP_LOCALE_CHANGED = 2021,
};

constexpr uint32_t kPlrOpFirst = PLR_OP_REQUEST_SHUTDOWN;
constexpr uint32_t kPlrOpLast = PLR_OP_LOCALE_CHANGED;

// Bytes of the reply to PLR_OP_BRING_TO_FRONT: the window handle as a little-endian u64.
constexpr uint32_t kPlrBringToFrontReplyLen = 8;
