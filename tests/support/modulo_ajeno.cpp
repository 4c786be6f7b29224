// A shared object that is not the charts module: it lacks the module's entry.
extern "C" int velk_modulo_ajeno() { return 1; }
