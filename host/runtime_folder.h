#pragma once

#include <QTemporaryDir>
#include <memory>

// The toolkit keeps per-session files in XDG_RUNTIME_DIR. Where the session sets none (su, sudo, a
// bare xvfb-run, a container), it warns on every start and falls back to a shared name under /tmp.
// Instead, the program makes a private folder (mode 0700, a name nobody can guess beforehand) for
// this run and names it in XDG_RUNTIME_DIR before the toolkit starts. The folder is removed when the
// returned object is destroyed; none is made when XDG_RUNTIME_DIR is already set.
std::unique_ptr<QTemporaryDir> provideRuntimeFolder();
