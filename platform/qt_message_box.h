// SPDX-License-Identifier: MIT
#pragma once

#include "message_box.h"

class QWidget;

namespace zf {

// The game's messages as a modal QMessageBox: the fixed title, no icon, Yes the default.
class QtMessageBox final : public MessageBox {
public:
    Answer show(std::string_view text, Buttons buttons) override;
};

} // namespace zf
