/* Linked into every program of the sanitizer build only. Shared libraries are never unloaded,
   so that LeakSanitizer can still name the module of the memory that the system's GL driver
   keeps until exit (lsan.supp lists those modules); the driver is loaded and closed again by
   every engine start, and a closed module leaves its leaks without a name. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
