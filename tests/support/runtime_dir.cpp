// SPDX-License-Identifier: MIT
#include "runtime_dir.h"

namespace zf::test {

// Sets the variable only once the folder is known to exist, so a failed creation leaves the
// environment as it was.
std::unique_ptr<QTemporaryDir> privateRuntimeDir()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", dir->path().toLocal8Bit());
    return dir;
}

} // namespace zf::test
