#pragma once

// Marks what the shared libraries offer their users; everything else stays hidden.
#if defined(KELVO_STATIC)
#define KELVO_EXPORT
#else
#define KELVO_EXPORT __attribute__((visibility("default")))
#endif
