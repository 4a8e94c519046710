/*
 * Plays clips on a figure of sprites hung on the bones of the shared rig. Each advance of the
 * stage moves a phase from 0 to 1 through the clip; at its end EndPass raises an event, then
 * repeats, stops or goes on to the next queued clip. Painting is apart from this: it poses the
 * bones for the current phase and gives each slot a node of its own.
 */
#include "engine/quick/PuppetItem.h"

#include "engine/quick/Stage.h"
#include "engine/quick/TextureCache.h"
#include "engine/resources/Assets.h"
#include "engine/time/Time.h"

namespace landslide
{
PuppetItem::PuppetItem()
{
    setFlag(ItemHasContents);
    setImplicitSize(PuppetRig::Shared().width, PuppetRig::Shared().height);
    for (const auto change : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(this, change, this, &QQuickItem::update);
    connect(this, &PuppetItem::flippedChanged, this, &QQuickItem::update);
    connect(&Stage::Current(), &Stage::advanced, this, &PuppetItem::Advance);
}

void PuppetItem::SetSkin(const QString& name)
{
    if (std::exchange(m_skinName, name) == name)
        return;
    // Cleared first, so that an unknown or empty name leaves nothing of the previous skin.
    m_files.clear();
    if (const PuppetSkin* skin = PuppetRig::Shared().skins.Find(name.toStdString()))
        for (const auto& [slot, sprite] : *skin)
            m_files[slot] = QString::fromStdString(Assets::Find(sprite, AssetKind::Sprite).file);
    else if (!name.isEmpty())
        Log::Error("There is no puppet skin named {}.", name.toStdString());
    update();
    Q_EMIT skinChanged();
}

void PuppetItem::play(const QString& name, bool loop)
{
    m_queue.clear();
    Begin(FindClip(name, loop));
}

void PuppetItem::queue(const QString& name, bool loop)
{
    // A queued clip starts at the end of a pass, and with nothing playing no pass would end.
    if (m_playing)
        m_queue.push_back(FindClip(name, loop));
    else
        play(name, loop);
}

PuppetItem::Clip PuppetItem::FindClip(const QString& name, bool loop)
{
    // An unknown name gives a clip without an animation, which Begin takes as standing at rest.
    const PuppetAnimation* animation = PuppetRig::Shared().animations.Find(name.toStdString());
    if (!animation && !name.isEmpty())
        Log::Error("There is no puppet animation named {}.", name.toStdString());
    return {name, animation, loop};
}

void PuppetItem::Begin(Clip clip)
{
    m_current = std::move(clip);
    m_phase = 0;
    m_playing = m_current.animation != nullptr;
    // Lets EndPass notice that a handler has begun another clip.
    ++m_clipsBegun;
    update();
    Q_EMIT animationChanged();
}

// A figure that is not drawn keeps its time all the same: the game may be waiting for its animation to end.
void PuppetItem::Advance()
{
    if (!m_playing)
        return;
    // The phase is a share of the clip: 0.02 seconds at time scale 2 in a clip of 0.8 seconds add
    // 0.05.
    m_phase += static_cast<float>(Time::DeltaTime() * m_timeScale / m_current.animation->duration);
    if (IsOnScreen())
        update();
    if (m_phase >= 1)
        EndPass();
}

void PuppetItem::EndPass()
{
    // Settled before the event is raised: when nothing follows, a handler that calls queue finds
    // the figure idle and its clip starts at once.
    m_playing = m_current.loop || !m_queue.empty();
    // A loop keeps what it ran over, 1.03 becoming 0.03, so it does not drift. Other clips hold
    // their last pose.
    m_phase = m_current.loop ? std::fmod(m_phase, 1.0f) : 1;
    const int clipsBegun = m_clipsBegun;
    Stage::Current().raise(this, QStringLiteral("completed"));
    // A clip begun by the handler must not be replaced here. Otherwise the queue goes on, even
    // after a looping clip.
    if (clipsBegun != m_clipsBegun || m_queue.empty())
        return;
    Begin(m_queue.front());
    m_queue.pop_front();
}

bool PuppetItem::IsOnScreen() const
{
    return isVisible() && window() && window()->isVisible() &&
           mapRectToScene(boundingRect()).intersects(window()->contentItem()->boundingRect());
}

QSGNode* PuppetItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    static const PuppetAnimation AT_REST;
    if (!isVisible())
    {
        // The item has to delete its old node itself when it returns none.
        delete previous;
        return nullptr;
    }
    const PuppetRig& rig = PuppetRig::Shared();
    // Under a plain node, the software renderer loses the place of a part that moves alone.
    QSGNode* figure = previous ? previous : new QSGTransformNode;
    // Nodes are added on the first pass and then reused, one for each slot in the rig's order, as
    // the loop below pairs them by position.
    while (figure->childCount() < std::ssize(rig.slots))
        figure->appendChildNode(new SpriteNode);

    const PuppetAnimation& animation = m_current.animation ? *m_current.animation : AT_REST;
    const qreal scale = std::min(width() / rig.width, height() / rig.height);
    const StringMap<QTransform> bones = PoseBones(animation, scale);
    auto* node = static_cast<SpriteNode*>(figure->firstChild());
    for (const PuppetSlot& slot : rig.slots)
    {
        const QRectF area(slot.x, slot.y, slot.width, slot.height);
        node->setMatrix(bones.ValueOr(slot.bone));
        // The look gets its size in the item's units, while the area stays in the rig's, as the
        // matrix scales it.
        node->Show({FileOf(slot, animation.VariantOf(slot, m_phase)), area.size() * scale}, area, area);
        node = static_cast<SpriteNode*>(node->nextSibling());
    }
    return figure;
}

StringMap<QTransform> PuppetItem::PoseBones(const PuppetAnimation& animation, qreal scale) const
{
    const PuppetRig& rig = PuppetRig::Shared();
    // Puts the rig's bottom centre on the item's. The steps act on a point from last to first:
    // with a rig of 200 by 400 at scale 0.5 in an item of 100 by 200, the point (100, 400) goes to
    // (0, 0) and then to (50, 200). A negative x scale mirrors about that centre.
    QTransform box = QTransform::fromTranslate(width() / 2, height());
    box.scale(m_flipped ? -scale : scale, scale).translate(-rig.width / 2, -rig.height);

    StringMap<QTransform> bones;
    for (const PuppetBone& bone : rig.bones)
    {
        const BonePose pose = animation.PoseOf(bone, m_phase);
        // A parent has to come before its children in the rig's list, or they hang from the box
        // instead.
        bones[bone.name] = bones.ValueOr(bone.parent, box)
                               .translate(pose.x, pose.y)
                               .rotate(pose.angle)
                               .scale(pose.scaleX, pose.scaleY);
    }
    return bones;
}

QString PuppetItem::FileOf(const PuppetSlot& slot, const std::string& variant) const
{
    // For slot "mouth" and variant "open" it tries "mouth.open", then "mouth".
    const QString* file = variant.empty() ? nullptr : m_files.Find(slot.name + "." + variant);
    return file ? *file : m_files.ValueOr(slot.name);
}
}
