/*
 * Runs a thread that polls the mount table descriptor and emits changed, from that thread, each
 * time the kernel flags it. A pipe lets stop() wake the poll at once; without it the thread
 * rechecks an interruption request every 500 ms.
 */
#include "mounttablemonitor_linux.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

MountTableMonitor::MountTableMonitor(int fd, QObject *parent)
    : QThread(parent)
    , mountFd(fd)
{
    if (::pipe2(wakeFds, O_CLOEXEC | O_NONBLOCK) != 0)
        wakeFds[0] = wakeFds[1] = -1;
}

MountTableMonitor::~MountTableMonitor()
{
    // Stopping first means the thread no longer polls the pipe ends that are closed next.
    stop();
    for (int fd : wakeFds) {
        if (fd >= 0)
            ::close(fd);
    }
}

void MountTableMonitor::stop()
{
    if (!isRunning())
        return;
    if (wakeFds[1] >= 0) {
        const char byte = 0;
        while (::write(wakeFds[1], &byte, 1) < 0 && errno == EINTR) {
        }
    } else {
        requestInterruption();
    }
    wait();
}

void MountTableMonitor::run()
{
    pollfd fds[2] = {{mountFd, POLLPRI, 0}, {wakeFds[0], POLLIN, 0}};
    const nfds_t count = wakeFds[0] >= 0 ? 2 : 1;
    // Without a wake-up pipe the thread looks at the stop request now and then.
    const int timeoutMs = wakeFds[0] >= 0 ? -1 : 500;
    while (!isInterruptionRequested()) {
        const int ready = ::poll(fds, count, timeoutMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Any event on the wake pipe, the byte from stop() or an error, ends the thread.
        if (count == 2 && fds[1].revents)
            return;
        if (fds[0].revents & POLLNVAL)
            return;
        if (fds[0].revents & (POLLPRI | POLLERR))
            emit changed();
    }
}
