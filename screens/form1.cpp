#include "form1.h"

#include "game.h"
#include "screen_flow.h"

namespace zf {

Form1::Form1(ScreenFlow& flow)
    : GameWindow(flow, Picture::Title, "Form1")
{
    addControls(this, controls());
    connect(widgetOf(this, bringItOn), &ClickLabel::clicked, this, &Form1::bringItOnClicked);
    connect(widgetOf(this, notUpToIt), &ClickLabel::clicked, this, &Form1::notUpToItClicked);
}

void Form1::bringItOnClicked()
{
    if (zf::bringItOn(flow().game(), flow().random()))
        moved();
}

void Form1::notUpToItClicked()
{
    quitGame(flow().game(), flow().messages(), flow().programEnd());
}

} // namespace zf
