#include "form1.h"

#include "game.h"
#include "labels.h"
#include "screen_flow.h"

namespace zf {

Form1::Form1(ScreenFlow& flow)
    : GameWindow(flow, Picture::Title, "Form1")
{
    addLabel(this, "Label1",
             QStringLiteral("Santa Folbert has but one thing on his Christmas list this year. He "
                            "wants to see the members of the Zarnow Forums put on the most "
                            "kickass show possible. Think you can pull it off?"),
             {208, 328, 497, 65}, LabelStyle::Story, Qt::AlignLeft, 16);
    auto* bring = addClickLabel(this, "Label2", QStringLiteral("Bring It On!"),
                                {104, 480, 281, 25}, LabelStyle::Button);
    auto* quit = addClickLabel(this, "Label3", QStringLiteral("I'm Not Up To It"),
                               {400, 480, 281, 25}, LabelStyle::Button);
    connect(bring, &ClickLabel::clicked, this, &Form1::bringItOnClicked);
    connect(quit, &ClickLabel::clicked, this, &Form1::notUpToItClicked);
}

void Form1::bringItOnClicked()
{
    if (bringItOn(flow().game(), flow().random()))
        moved();
}

void Form1::notUpToItClicked()
{
    quitGame(flow().game(), flow().messages(), flow().programEnd());
}

} // namespace zf
