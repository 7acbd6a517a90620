#pragma once
// The globals a fit writes exist once per thread, so the candidate types of the
// best-distribution search can be fitted side by side on worker threads; the main thread's
// copy is the one the rest of the program sees. Put in front of their declarations and
// definitions (with `constinit thread_local`): the initial-exec model keeps every access one
// load, which holds because the libraries are only ever linked into executables.
#define JE_FADEN [[gnu::tls_model("initial-exec")]]
