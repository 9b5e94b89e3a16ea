#include "Flushes.h"

#include <dlfcn.h>

#include <QBackingStore>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace kelvo::bench {
namespace {

std::atomic<int> flushes{0};

}  // namespace

int Flushes() {
    return flushes.load();
}

}  // namespace kelvo::bench

// The program's own definition comes first in the dynamic linker's search, so Qt Widgets' calls
// reach it; it counts and hands over to Qt Gui's.
void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    static const auto qt = [] {
        void* symbol = dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint");
        if (symbol == nullptr) {
            std::fprintf(stderr, "QBackingStore::flush of Qt Gui not found\n");
            std::abort();
        }
        return reinterpret_cast<Flush>(symbol);
    }();
    ++kelvo::bench::flushes;
    qt(this, region, window, offset);
}
