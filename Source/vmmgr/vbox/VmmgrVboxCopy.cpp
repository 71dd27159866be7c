// The data-disk copy of instance creation, with its progress and cancellation.
#include <atomic>
#include <vector>

#include "vmmgr/VmmgrBackends.h"
#include "vmmgr/vbox/VmmgrGlue.h"
#include "vmmgr/vbox/VmmgrVboxFiles.h"
#include "xpl/Xlog.h"
#include "xpl/file/Xfile.h"

XLOG_MODULE(XLOG_MOD_VMMGR);

namespace
{

constexpr int kChunkSize = 0x100000;

// Shared by every copy of the process: written by the copying thread, read by any.
std::atomic<int32_t> cloningProgress { 0 };
std::atomic<bool> cloningCancel { false };

// The two open files of one copy, closed when it ends.
struct CopyFiles {
    XfileHandle source = XFILE_INVALID;
    XfileHandle target = XFILE_INVALID;
    ~CopyFiles()
    {
        if (source != XFILE_INVALID)
            xfileClose(&source);
        if (target != XFILE_INVALID)
            xfileClose(&target);
    }
};

// Copies every byte of files.source to files.target; false on a failure or a cancel.
bool copyBytes(CopyFiles& files, int64_t size, const std::string& source)
{
    std::vector<char> chunk(kChunkSize);
    int64_t written = 0;
    for (;;) {
        uint64_t length = 0;
        int err = xfileReadSome(&files.source, chunk.data(), kChunkSize, &length);
        if (err != 0) {
            XLOGFE("Reading {} failed: err = {}", source, err);
            return false;
        }
        if (length == 0)
            break;
        if (cloningCancel.load()) {
            XLOGI("The copy was cancelled");
            return false;
        }
        if ((err = xfileWrite(&files.target, chunk.data(), length)) != 0) {
            XLOGFE("Writing the copy failed: err = {}", err);
            return false;
        }
        written += static_cast<int64_t>(length);
        if (written > size) {
            XLOGFE("{} grew while it was copied", source);
            return false;
        }
        cloningProgress.store(static_cast<int32_t>(written * 100 / size));
    }
    if (written != size) {
        XLOGFE("Copied {} of {} bytes of {}", written, size, source);
        return false;
    }
    return true;
}

// Opens both files; an existing target is refused (a disk is never overwritten).
bool openFiles(CopyFiles& files, const std::string& source, const std::string& target, int64_t* size)
{
    int err = xfileOpen(&files.source, source, XFILE_MODE_READ);
    if (err == 0)
        err = xfileGetSize(&files.source, size);
    if (err != 0) {
        XLOGFE("Cannot open {}: err = {}", source, err);
        return false;
    }
    if (xfileExists(target) == 0) {
        XLOGFE("Refusing to overwrite {}", target);
        return false;
    }
    if ((err = xfileOpen(&files.target, target, XFILE_MODE_TRUNCATE)) != 0) {
        XLOGFE("Cannot create {}: err = {}", target, err);
        return false;
    }
    return true;
}

} // namespace

int vmmgrVboxCopyMedium(const std::string& source, const std::string& target)
{
    cloningProgress.store(0);
    cloningCancel.store(false);
    bool copied = false;
    {
        CopyFiles files;
        int64_t size = 0;
        if (!openFiles(files, source, target, &size))
            return -1;
        copied = copyBytes(files, size, source);
    }
    cloningCancel.store(false);
    if (!copied) {
        xfileDelete(target);
        return -1;
    }
    // A copy without its own id cannot be registered beside its source: it goes too.
    int err = vmmgrGlueSetId(target.c_str());
    if (err != 0) {
        XLOGFE("Could not set ID for medium {}", target);
        xfileDelete(target);
        return err;
    }
    return 0;
}

void vmmgrVboxCancelCloning()
{
    XLOGI("Cancelling the clone instance creation");
    cloningCancel.store(true);
}

int32_t vmmgrVboxCloningProgress()
{
    return cloningProgress.load();
}
