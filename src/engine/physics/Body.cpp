/*
 * Enters a body in its scene's physics while it is enabled, and moves it in the steps in which the
 * solver did not.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Description.h"
#include "engine/scene/Scene.h"

namespace ember {

void Body::Describe(Description& type) {
    type.Fields("bodyType", &Body::bodyType, "velocity", &Body::velocity, "angularVelocity", &Body::angularVelocity,
                "gravityScale", &Body::gravityScale, "groundDrag", &Body::groundDrag, "dropThrough", &Body::dropThrough,
                "faceVelocity", &Body::faceVelocity);
}

void Body::OnEnable() { scene().physics().Add(*this); }
void Body::OnDisable() { scene().physics().Remove(*this); }

void Body::Fly() {
    // Gravity changes the velocity before the move, so a body at rest already falls in its first
    // step.
    if (bodyType == BodyType::Dynamic) velocity.y -= kGravity * gravityScale * Time::kStep;
    if (velocity != Vec2{}) {
        object().Move(Flat(velocity * Time::kStep));
        // Leftward it turns about instead of rolling over, so that its top stays up.
        const float climb = glm::degrees(std::atan2(velocity.y, std::abs(velocity.x)));
        // A velocity of (-3, 3) gives a climb of 45 degrees, not 135; the facing does the rest.
        if (faceVelocity) object().SetRotation(Facing(velocity.x >= 0) * Roll(climb));
    }
    if (angularVelocity != 0) object().SetRotation(glm::normalize(Roll(angularVelocity * Time::kStep) * rotation()));
}

}  // namespace ember
