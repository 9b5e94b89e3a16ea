#pragma once

namespace kelvo::bench {

// How often Qt Widgets has put a backing store on the screen in this process: every call of
// QBackingStore::flush, counted on its way to Qt's own.
int Flushes();

}  // namespace kelvo::bench
