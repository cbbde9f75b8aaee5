#pragma once
// What the three message box kinds share: the fields the screen manager fills
// on opening, the set-up of the panel to show, and the answer to a pressed
// button through the kind's table of buttons and handlers.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

// A message box handler; its result is ignored.
using MessageHandler = std::function<bool()>;

class UIMessageBox : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_MessageText;
    engine::Ref<engine::UIImage> m_MessageImage;
    int m_MessageType = 0;
    std::vector<engine::Ref<engine::GameObject>> m_ButtonPanels;

    // Shows panel m_MessageType alone when it is one of the kind's panels
    // (otherwise the panels stay as the template has them), then hides the
    // image element when it has no picture.
    void Start() override;
    // The action of a pressed button: the matching handler runs (an empty one
    // does nothing), then the box closes. An action the kind does not answer
    // ("none" and anything else) leaves the box open.
    void BtnClick(const std::string& btnType);
    // Closes the box without calling a handler: through the screen list when
    // it is open there, else at once.
    void CloseMessage();

protected:
    // A button's action and the handler it calls.
    struct Answer {
        const char* action;
        MessageHandler* handler;
    };

    // `pressSound`: played at every press, answered or not ("" for none).
    UIMessageBox(int panelCount, std::string pressSound);
    // The kind's table of answers.
    virtual std::vector<Answer> Answers() = 0;

private:
    int m_PanelCount;
    std::string m_PressSound;
};
