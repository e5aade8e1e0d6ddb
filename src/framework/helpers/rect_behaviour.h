// The base of interface elements that can say whether their rectangle suits their content, and how a tool should
// outline it. The running game asks none of this.
#pragma once

#include "engine/scene/component.h"

namespace framework {

class RectBehaviour : public engine::Component {
public:
    virtual base::Color validColor() const = 0;
    virtual base::Color invalidColor() const = 0;
    virtual int LineCount() const = 0;
    virtual bool CheckRectCondition() const { return true; }
};

}  // namespace framework
