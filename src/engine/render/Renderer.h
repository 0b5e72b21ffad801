#pragma once

#include <optional>
#include <variant>

#include "engine/render/Motion.h"
#include "engine/render/Painter.h"

namespace ember {

class Game;
class Widget;

/// Draws a game's scene. It only looks: a game plays the same whether it is drawn or not.
class Renderer {
public:
    Renderer(SDL_Renderer& device, const Game& game);

    /// Call before each tick, so that frames can be drawn between ticks.
    void BeforeTick();
    /// Draws the scene as it was `lag` ticks ago, from 0 to 1, into a viewport of 16 by 9.
    FrameCost Draw(Pixels viewport, float lag);
    /// For when the graphics card has lost its textures.
    void DropAtlas() { atlas_.reset(); }

    /// Draws every drawing as the whole of its box, and all of it even where it is hidden: the frame must look the
    /// same.
    bool plainBoxes = false;

private:
    /// What an object hands down to those below it.
    struct Context {
        /// From the space of poses to pixels.
        Affine view;
        Color tint;
        int layer = 0;
        bool onCanvas = false;
        bool held = false;
        /// Pixels after which everything repeats along x; 0 for never.
        float repeat = 0;
    };
    struct Item {
        /// On the canvas or not, sorting layer, order, place in the tree.
        std::tuple<bool, int, int, size_t> depth;
        std::variant<const Sprite*, const Image*, const Label*, const Particles*> shown;
        Brush brush;
    };
    /// The component types that matter here; comparing these is far cheaper than casting every component.
    struct Types {
        const ComponentType *sprite, *image, *label, *particles, *sky, *parallax, *canvas, *button, *slider;
    };

    void PrepareAtlas(float density);
    void Aim();
    int LayerIndex(Name layer) const;
    Affine PoseOf(const Object& object, const Context& context) const;

    void Collect(const Object& object, Context context);
    void EnterParallax(const Parallax& parallax, Context& context) const;
    void EnterWidget(const Widget& widget, Context& context) const;
    void CollectDrawables(const Object& object, const Context& context);
    void CollectSelection(const Widget& widget, const Context& context);
    /// Queues every repetition of `shown` that is on the screen. `pose` places it in the context's space.
    template <class T>
    void Queue(const T& shown, const Affine& pose, const Context& context);

    SDL_Renderer& device_;
    const Game& game_;
    Types types_;
    std::vector<Name> layers_;
    Font font_;
    std::optional<Atlas> atlas_;
    Batch batch_;
    Motion motion_;
    int rememberedLoad_ = 0;
    int ticks_ = 0;
    Image selectionFrame_;
    Ref<Camera> camera_;

    // Of the frame being drawn.
    float lag_ = 0;
    Box screen_;
    Affine canvasView_, worldView_;
    /// Where the camera is; its height is measured from where it began.
    Vec2 travel_{};
    const Sky* sky_ = nullptr;
    std::vector<Item> items_;
};

}  // namespace ember
