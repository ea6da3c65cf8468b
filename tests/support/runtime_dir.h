// SPDX-License-Identifier: MIT
#pragma once

#include <QTemporaryDir>

#include <memory>

namespace zf::test {

// A session's runtime folder (XDG_RUNTIME_DIR), which a login gives and a build machine does
// not: without one Qt makes /tmp/runtime-<user> and leaves it there. Call it before the
// application object. When the environment names none, the process (and every child it
// starts) gets a new private folder, removed with the returned object; otherwise nothing.
std::unique_ptr<QTemporaryDir> privateRuntimeDir();

} // namespace zf::test
