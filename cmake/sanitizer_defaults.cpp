// Built into every program of a build with the address sanitizer.
//
// GCC 12's runtime follows each thread's dynamic thread-local blocks so that the leak check can scan them, and
// takes a block that starts 16 bytes into a page for the layout of a C library older than ours: it reads a size
// and a start from the 16 bytes before it, which here are the allocator's own header. The check at exit then
// scans that made-up range and crashes inside its own tracer. Whether a block lands there depends only on the
// order of allocations, so a program either crashes every time on one machine or never on another. The C
// library we build with allocates these blocks with malloc, from the dynamic linker, and the leak check counts
// such allocations as reachable and scans them anyway, so nothing is lost by not following them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
