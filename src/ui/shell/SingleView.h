#pragma once

#include "engine/scene/Component.h"

namespace landslide
{
// A view of which there is one. `T::instance` is absent while there is none.
template<class T>
class SingleView : public Component
{
public:
    static inline Ref<T> instance;

protected:
    void RegisterInstance(std::string_view warning)
    {
        if (instance)
            Log::Warning("{}", warning);
        else
            instance = static_cast<T*>(this);
    }
};
}
