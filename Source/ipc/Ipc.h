// Local IPC (module IPC): the per-user local sockets through which a player, its launcher, its
// sibling processes and other instances talk. The parts, each in its own header:
//   IpcPacket.h        the packet framing and argument packing of every message family;
//   IpcClient.h        the blocking client: connect on demand, every wait bounded (kIpcWaitMs);
//   IpcStreamWriter.h  the writing end for a thread that must never be stuck on its reader;
//   IpcServer.h        the server thread with its own event loop: reassembly, decoding, replies;
//   IpcName.h          where the socket of a server name lives.
//
// Threads: a server's decode function runs on that server's thread ("ipc-server"), one
// packet at a time; a client belongs to the thread that made it, and other threads send over a
// socket of their own. Nothing here waits for a peer without a bound.
//
// Trust: every peer is untrusted. The server accepts only this user's connections, bounds what
// one peer can make it hold, and hands a decode function complete packets whose length fields
// were checked against the bytes received; the decoders check every argument they unpack.
#pragma once

#include "ipc/IpcClient.h"
#include "ipc/IpcName.h"
#include "ipc/IpcPacket.h"
#include "ipc/IpcServer.h"
#include "ipc/IpcStreamWriter.h"
