// Run-time settings of the sanitizer build (ZELTA_SANITIZE), linked into every executable, so that the
// tests, zelta-host and zelta-sql behave the same whether ctest, a shell or another test starts them.
// ASAN_OPTIONS and UBSAN_OPTIONS given in the environment still take precedence.
#define ZELTA_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char *

// A report ends the program with a failing status and the stack of the fault. Leaks are reported too:
// the suite leaves none, so no suppression is needed.
ZELTA_SANITIZER_HOOK __asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1";
}

ZELTA_SANITIZER_HOOK __ubsan_default_options()
{
    return "print_stacktrace=1";
}
