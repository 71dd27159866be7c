// A set of host services that tests replace: read as a copy, swapped under a lock.
#pragma once

#include <mutex>
#include <utility>

template <class Services> class PlrSeam
{
public:
    // A copy of the current services; any thread.
    Services get() const
    {
        std::lock_guard lock(mutex_);
        return services_;
    }
    // Installs replacement and returns the services it replaced.
    Services replace(Services replacement)
    {
        std::lock_guard lock(mutex_);
        std::swap(services_, replacement);
        return replacement;
    }

private:
    mutable std::mutex mutex_;
    Services services_;
};
