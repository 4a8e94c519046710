/*
 * Delivers a message by finding the named object afresh each time, and returns false when there is
 * no such object or it has no receiver.
 */
#include "services/publisher/MessageReceiver.h"

#include "engine/scene/Scene.h"

namespace landslide
{
bool MessageReceiver::Send(std::string_view objectName, std::string_view function, const std::string& text)
{
    const SceneObject* object = Scene::FindByName(objectName);
    MessageReceiver* receiver = object ? object->GetComponent<MessageReceiver>() : nullptr;
    if (receiver)
        receiver->OnMessage(function, text);
    return receiver != nullptr;
}
}
