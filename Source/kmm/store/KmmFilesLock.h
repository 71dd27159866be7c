// The lock the instances of one data folder share over the key-mapping files: a store reads what
// the files hold, decides, writes and makes its result active while it holds it, so no other
// process writes between its look and its write.
//
// Taken only in a store's turn (KmmStoreTurn.h), after the turn and before imapLock; held by one
// thread at a time in this process too. A lock that cannot be made is logged once, and the stores
// then go unguarded between processes (they still land one at a time in this one).
#pragma once

class KmmFilesLock
{
public:
    KmmFilesLock();
    ~KmmFilesLock();
    KmmFilesLock(const KmmFilesLock&) = delete;
    KmmFilesLock& operator=(const KmmFilesLock&) = delete;

private:
    bool held_ = false;
};
