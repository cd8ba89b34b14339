/*
 * A second thread looks once a second at where the thread that built the object sleeps, and kills
 * the FAT servers after kPatience looks in a row that find it waiting on FUSE.
 */
#include "HungDiskWatch.h"
#include "HostDisk.h"
#include <chrono>
#include <fstream>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

HungDiskWatch::HungDiskWatch()
    : m_thread(syscall(SYS_gettid)), m_watcher([this] { Watch(); })
{
}

HungDiskWatch::~HungDiskWatch()
{
    {
        // Setting the flag under the lock keeps the wake-up from falling between the watcher's
        // test of m_stop and its sleep.
        std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_one();
    m_watcher.join();
}

// The kernel names the function a sleeping thread waits in; a FUSE call waits in
// request_wait_answer until its server replies.
bool HungDiskWatch::WaitsOnFuse() const
{
    std::ifstream wchan("/proc/self/task/" + std::to_string(m_thread) + "/wchan");
    std::string where;
    std::getline(wchan, where);
    return where == "request_wait_answer";
}

void HungDiskWatch::Watch()
{
    int waited = 0;
    std::unique_lock<std::mutex> hold(m_lock);
    while (!m_wake.wait_for(hold, std::chrono::seconds(1), [this] { return m_stop; })) {
        waited = WaitsOnFuse() ? waited + 1 : 0;
        if (waited < kPatience)
            continue;
        if (KillFatServers() > 0)
            m_fired = true;
        waited = 0;
    }
}
