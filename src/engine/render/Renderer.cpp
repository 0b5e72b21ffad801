/*
 * Walks the scene's tree once a frame, turns what shows into a flat list of items with finished
 * brushes, sorts that list and paints it in one batch. `BeforeTick` stores poses so that `Draw`
 * can blend between two ticks. On the way down, `Collect` hands each object its own copy of the
 * context, in which canvases, parallax layers and widgets change the view, tint or repetition for
 * what lies below. Items point at live components, so the scene must stay as it is from collecting
 * to painting.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/Widgets.h"

namespace ember {
namespace {

/// Pixels to a drawing's unit. Beyond the limit a scene's drawings would no longer share a page.
constexpr Range kDensity{0.25f, 1.34f};
/// By what factor the window may grow or shrink before everything is rasterised again.
constexpr Range kTolerableResize{0.7f, 1.15f};
/// A longer move within one tick is a teleport. In world units.
constexpr float kFarthestMove = 12;
// Limit, in world units, that a parallax layer's vertical slide approaches but never passes.
constexpr float kFarthestSlide = 12;

constexpr Color kDimmed{0.5f, 0.5f, 0.56f};
constexpr float kHeldScale = 0.94f;
constexpr Color kHeldGlow{.a = 0.25f};
// The selection's frame, in canvas units.
constexpr float kFrameCorner = 36;
constexpr float kFrameMargin = 12;
// The margin swings between 12 - 3 = 9 and 12 + 3 = 15 units.
constexpr float kFramePulse = 3;
// One full pulse takes 2π / 0.1, about 63 ticks.
constexpr float kPulseRadiansPerTick = 0.1f;

}  // namespace

Renderer::Renderer(SDL_Renderer& device, const Game& game)
    : device_(device), game_(game), font_(game.content), batch_(device) {
    const auto type = [&](const char* name) { return &game.content.registry().types().at(name); };
    // Must follow the order of the members of `Types`: all are pointers of one type, so a swap
    // would still compile.
    types_ = {type("Sprite"),   type("Image"),  type("Label"),  type("Particles"), type("Sky"),
              type("Parallax"), type("Canvas"), type("Button"), type("Slider")};
    // A layer's index here is its sorting key, so later layers are drawn over earlier ones.
    for (const std::string_view layer : game.content.settings().sortingLayers) layers_.emplace_back(layer);
    selectionFrame_.image = game.content.settings().selection;
    selectionFrame_.fit = Fit::Slice;
    selectionFrame_.border = Vec2(kFrameCorner);
}

void Renderer::BeforeTick() {
    motion_.Remember(game_.scene().root());
    rememberedLoad_ = game_.scenes.loads();
    ++ticks_;
}

FrameCost Renderer::Draw(Pixels viewport, float lag) {
    // After a load the remembered poses belong to the former scene, and blending from them would
    // be meaningless.
    if (rememberedLoad_ != game_.scenes.loads()) motion_.Forget();
    lag_ = lag;
    screen_ = {{}, viewport};
    const Vec2 density = screen_.size() / Canvas::kSize;
    // The canvas has its origin at the centre and y pointing up, while pixels count downward,
    // hence the negated y.
    canvasView_ = {{density.x, 0}, {0, -density.y}, screen_.center()};
    PrepareAtlas(std::clamp(density.y, kDensity.min, kDensity.max));
    Aim();

    sky_ = nullptr;
    items_.clear();
    Collect(game_.scene().root(), {.view = worldView_, .layer = LayerIndex("Default")});
    // The last part of the key is the place in the queue, so no two keys are equal and the sort
    // needn't be stable. Canvas items come after all world items, whatever their layers.
    std::ranges::sort(items_, {}, &Item::depth);

    batch_.Begin(viewport);
    batch_.cull = !plainBoxes;
    Painter painter(batch_, *atlas_, font_, viewport, lag, plainBoxes);
    // Painted before the items, so its sorting layer has no effect.
    if (sky_) painter.Paint(*sky_);
    for (const Item& item : items_) std::visit([&](auto* shown) { painter.Paint(*shown, item.brush); }, item.shown);
    return batch_.Finish();
}

void Renderer::PrepareAtlas(float density) {
    // An atlas made at density 1 still serves 0.9, but 1.2 replaces it.
    if (!atlas_ || !kTolerableResize.Contains(density / atlas_->density())) atlas_.emplace(device_, density);
    if (atlas_->scene() != game_.scenes.name()) atlas_->Fill(game_.scene().source());
}

void Renderer::Aim() {
    if (!camera_ || !camera_->live()) camera_ = Camera::Of(game_.scene());
    const Vec2 eye = camera_ ? PoseOf(camera_->object(), {}).origin : Vec2{};
    travel_ = {eye.x, camera_ ? eye.y - camera_->firstHeight() : 0};
    // The camera's height in world units fills the height of the canvas, with the eye at the
    // screen's centre.
    worldView_ = canvasView_ * Affine::Zoom(camera_ ? Canvas::kSize.y / camera_->height : 1 / kDrawingUnit, eye);
}

// A name that isn't listed gets the number of layers, which sorts in front of every listed one.
int Renderer::LayerIndex(Name layer) const {
    return static_cast<int>(std::ranges::find(layers_, layer) - layers_.begin());
}

Affine Renderer::PoseOf(const Object& object, const Context& context) const {
    // Poses on a canvas are in drawing units, so the teleport limit is converted to match.
    return motion_.PoseOf(object, lag_, context.onCanvas ? kFarthestMove / kDrawingUnit : kFarthestMove);
}

void Renderer::Collect(const Object& object, Context context) {
    context.tint = context.tint * object.look.tint;
    if (!object.look.sortingLayer.empty()) context.layer = LayerIndex(object.look.sortingLayer);
    const Widget* widget = nullptr;
    for (const auto& component : object.components()) {
        if (!component->live()) continue;
        const ComponentType* type = &component->type();
        if (type == types_.sky) sky_ = static_cast<const Sky*>(component.get());
        // Starts a fresh context: tint and layer carry on, but an outer repetition or held state
        // ends here.
        if (type == types_.canvas) context = {canvasView_, context.tint, context.layer, true};
        if (type == types_.parallax) EnterParallax(static_cast<const Parallax&>(*component), context);
        if (type == types_.button || type == types_.slider) widget = static_cast<const Widget*>(component.get());
    }
    // The selection's frame uses this copy, so it is neither dimmed nor shrunk along with its
    // widget.
    const Context outsideWidget = context;
    if (widget) EnterWidget(*widget, context);

    const auto collectChildren = [&](bool behind) {
        for (const Object* child = object.firstChild(); child; child = child->nextSibling()) {
            if (child->active() && child->look.behind == behind) Collect(*child, context);
        }
    };
    // At equal layer and order the queue decides, so these children must be queued before the
    // object's own drawings.
    collectChildren(true);
    CollectDrawables(object, context);
    collectChildren(false);
    if (widget && game_.scene().widgets().selected() == &object) CollectSelection(*widget, outsideWidget);
}

void Renderer::EnterParallax(const Parallax& parallax, Context& context) const {
    const Object* parent = parallax.object().parent();
    Vec2 passed = travel_ * parallax.speed;
    // Nearly linear for small values and flattening later: 1 stays about 1, while 12 becomes 12 *
    // tanh(1), about 9.1.
    passed.y = kFarthestSlide * std::tanh(passed.y / kFarthestSlide);
    // Centring on the parent's origin cancels the parent's own position, leaving only `passed` to
    // shift the layer.
    context.view =
        canvasView_ * Affine::Zoom(1 / kDrawingUnit, passed + (parent ? PoseOf(*parent, context).origin : Vec2{}));
    // Converted from world units to pixels, since `Queue` compares it with bounds on the screen.
    context.repeat = parallax.repeat * context.view.x.x;
}

void Renderer::EnterWidget(const Widget& widget, Context& context) const {
    // A slider without a size of its own keeps its full colour even when it can't be used.
    const bool mereBar = &widget.type() == types_.slider && widget.size == Vec2{};
    if (!widget.interactable && !mereBar) context.tint = context.tint * kDimmed;
    if (widget.held() && &widget.type() == types_.button) {  // A slider's handle has to stay under the finger.
        // Shrinks about the widget's position, so the button stays in place.
        context.view = context.view * Affine::Zoom(kHeldScale, widget.position(), widget.position());
    }
    context.held |= widget.held();
}

void Renderer::CollectDrawables(const Object& object, const Context& context) {
    for (const auto& component : object.components()) {
        if (!component->live()) continue;
        const ComponentType* type = &component->type();
        // Types are compared exactly, so an `Image` takes its own branch although it derives from
        // `Sprite`.
        if (type == types_.sprite) {
            Queue(static_cast<const Sprite&>(*component), PoseOf(object, context), context);
        } else if (type == types_.image) {
            Queue(static_cast<const Image&>(*component), PoseOf(object, context), context);
        } else if (type == types_.label) {
            Queue(static_cast<const Label&>(*component), PoseOf(object, context), context);
        } else if (type == types_.particles) {
            const auto& particles = static_cast<const Particles&>(*component);
            if (!particles.flying().empty()) {
                // Particles that aren't local already have world positions, so the object's pose
                // must not be applied again.
                Queue(particles, particles.local ? PoseOf(object, context) : Affine{}, context);
            }
        }
    }
}

void Renderer::CollectSelection(const Widget& widget, const Context& context) {
    const float unit = context.onCanvas ? 1 : kDrawingUnit;
    // Subtracting the lag lets the pulse advance smoothly between ticks.
    const float pulse = std::sin((static_cast<float>(ticks_) - lag_) * kPulseRadiansPerTick);
    const Box box = widget.box();
    // The box is divided by `unit` to get drawing units; the frame ends up 18 to 30 units larger
    // than it on each axis.
    selectionFrame_.size = box.size() / unit + 2 * (kFrameMargin + kFramePulse * pulse);
    // The queue keeps a pointer to the frame until painting, which is why it is a member and not a
    // local.
    Queue(selectionFrame_, Affine::Zoom(unit, {}, box.center()), context);
}

template <class T>
void Renderer::Queue(const T& shown, const Affine& pose, const Context& context) {
    Brush brush{context.view * pose, context.tint * shown.color, shown.additive};
    // Drops what is fully transparent or flattened to nothing; `isnormal` also rejects infinite
    // and NaN determinants.
    if (brush.color.a <= 0 || !std::isnormal(brush.place.determinant())) return;
    const Box bounds = brush.place(Painter::Bounds(shown));
    const auto push = [&](const Brush& with) {
        items_.push_back({{context.onCanvas, context.layer, shown.order, items_.size()}, &shown, with});
    };
    if (context.repeat > 0) {
        // Finds the leftmost copy that reaches the screen. With a right edge at 250 and a repeat
        // of 100, ceil(-2.5) * 100 = -200 puts that edge at 50.
        float shift = std::ceil(-bounds.max.x / context.repeat) * context.repeat;
        // `x` keeps the unshifted origin, as the loop overwrites the brush's own.
        for (const float x = brush.place.origin.x; bounds.min.x + shift < screen_.max.x; shift += context.repeat) {
            brush.place.origin.x = x + shift;
            push(brush);
        }
    } else if (bounds.Overlaps(screen_)) {
        push(brush);
        // Queued straight after the drawing, so this additive copy sorts directly on top of it.
        if (context.held) push({brush.place, brush.color * kHeldGlow, true});
    }
}

}  // namespace ember
