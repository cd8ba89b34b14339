#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Watches the thread that made it: when it has waited on a FUSE disk's answer for
// kPatience, the FAT disks' servers are killed, so the wait fails and the case can end
// (fusefat can spin for ever on a rename). A case it cut short says nothing about the
// program, so the caller asks after each run whether it fired.
class HungDiskWatch {
public:
    HungDiskWatch();
    ~HungDiskWatch();
    HungDiskWatch(const HungDiskWatch&) = delete;
    HungDiskWatch& operator=(const HungDiskWatch&) = delete;

    // Whether the disk's servers were killed since the last call; clears it.
    bool TakeFired() { return m_fired.exchange(false); }

    static constexpr int kPatience = 10; // seconds

private:
    void Watch();
    bool WaitsOnFuse() const;

    const long m_thread;
    std::atomic<bool> m_fired{false};
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_watcher; // last: it starts once the rest is ready
};
