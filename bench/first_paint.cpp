#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// The process's peak resident set so far, in KiB; 0 when /proc does not tell.
long PeakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0;
    long kib = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

} // namespace

bool FirstPaintReporter::eventFilter(QObject* watched, QEvent* event) {
    if (!seen_ && event->type() == QEvent::Paint && isWindow_(watched)) {
        seen_ = true;
        // The window paints first, then its children, then the pass is flushed: report
        // once control is back in the event loop.
        QMetaObject::invokeMethod(this, &FirstPaintReporter::Report, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintReporter::Report() {
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::printf("first-paint %lld %ld\n", ns, PeakResidentKiB());
    // Where the memory went: the mappings as they stand at the first paint.
    if (const char* copy = std::getenv("ZELMORA_STARTUP_SMAPS"); copy != nullptr && *copy != 0) {
        std::FILE* from = std::fopen("/proc/self/smaps", "r");
        std::FILE* to = std::fopen(copy, "w");
        char block[4096];
        for (std::size_t got = 0; from != nullptr && to != nullptr
             && (got = std::fread(block, 1, sizeof block, from)) > 0;)
            std::fwrite(block, 1, got, to);
        if (from != nullptr)
            std::fclose(from);
        if (to != nullptr)
            std::fclose(to);
    }
    std::fflush(stdout);
    QCoreApplication::quit();
}
