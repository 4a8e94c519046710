#include "tutorials/TutorialPointer.h"

#include "core/assets/ArchetypeManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/Widgets.h"
#include "tutorials/TutorialScreen.h"
#include "ui/UIUtil.h"
#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/DialogManager.h"

namespace landslide
{
void TutorialPointer::PointAt(const Widget& target, Vector2 offset)
{
    if (m_view && m_view->parent() == target.object())
        return;
    Remove();
    if (target)
        m_view = UIUtil::AddChild(target, ArchetypeManager::instance().GetArchetype(m_template));
    m_view.SetOffset(offset);
}

void TutorialPointer::PointAtTab(int page, bool shown)
{
    PointAt(shown ? TutorialScreen::Tab(page) : Widget());
}

void TutorialPointer::Remove()
{
    m_view.SetActive(false);
    std::exchange(m_view, {}).Destroy();
}

namespace
{
// On the stage, y up.
struct Box
{
    Vector2 low;
    Vector2 high;

    bool Contains(Vector2 point) const
    {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    }
};

// Points of the hand's outline in its picture of 170 units, from the picture's centre, y up: the finger and the palm.
constexpr std::array HAND_SHAPE{
    Vector2{-13, 55},  Vector2{-13, 30}, Vector2{-13, 0},  Vector2{10, 10},  Vector2{35, 10},
    Vector2{-30, -20}, Vector2{0, -20},  Vector2{30, -20}, Vector2{55, -20}, Vector2{-15, -50},
    Vector2{15, -50},  Vector2{40, -50}, Vector2{0, -75},  Vector2{30, -75},
};
// Of the picture, from the fingertip, in the arm's units with y down; and how far it pokes.
constexpr Vector2 PICTURE_CENTRE{170.f / 2 - 170.f * 81 / 192, 85};
constexpr std::array POKES{0.f, 36.f};
constexpr float REACH = 30;
constexpr float WIDEST_RING = 170;
// Between the ring and the target's label.
constexpr float RING_CLEARANCE = 6;
constexpr float RING_WIDTH = 10;
constexpr double RECHECK_SECONDS = 0.5;
constexpr double MOVED_RECHECK_SECONDS = 0.1;
// What a point over the row's own text or off the room costs, against one over a text beside.
constexpr int MUST_NOT = 1000;
// The mark of a notification dot.
constexpr std::string_view DOT_MARK = "dotMark";

// Beside the left end as drawn, then from below the right end, beside it, and from above; the same at the other end;
// then slanting in between.
constexpr std::array BESIDE_POSES{
    TutorialHand::Pose{-1, 110}, TutorialHand::Pose{1, -20},  TutorialHand::Pose{1, -110}, TutorialHand::Pose{-1, 20},
    TutorialHand::Pose{1, -70},  TutorialHand::Pose{-1, 70},  TutorialHand::Pose{1, -160}, TutorialHand::Pose{-1, 160},
    TutorialHand::Pose{1, -45},  TutorialHand::Pose{-1, 45},  TutorialHand::Pose{1, -135}, TutorialHand::Pose{-1, 135},
    TutorialHand::Pose{1, 20},   TutorialHand::Pose{-1, -20},
};
// Added to the angle of a hand on the middle of its target.
constexpr std::array TURNS{0.f, 30.f, -30.f, 60.f, -60.f, 120.f, -120.f, 180.f};

Box AreaOf(const Widget& widget, Vector2 size, Vector2 centre = {})
{
    const Vector2 a = widget.StagePositionOf(centre - size * 0.5f);
    const Vector2 b = widget.StagePositionOf(centre + size * 0.5f);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Box TextArea(const Label& label)
{
    const Label::Letters letters = label.letters();
    return AreaOf(label, letters.size, letters.centre);
}

// The row of a list that holds the target; the target itself when it is in none.
Widget RowOf(const Widget& target)
{
    for (SceneObject* row = target.object(); row && row->parent(); row = row->parent())
        if (Widget(row->parent()).IsKind("Layout") && !row->components().empty())
            return row;
    return target;
}

bool Overlap(const Box& a, const Box& b)
{
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

// The texts that the hand leaves in sight: those of its row, and, where it can, those of the rows beside. A
// notification dot on a corner is a sign, not a text, and on what a tap prompt points at, the texts over it are what
// the taps make.
struct Texts
{
    std::vector<Box> own;
    std::vector<Box> beside;
};

// The part of the stage that the hand can reach in any pose on its target.
Box ReachOf(const Widget& target, const Widget& hand)
{
    float farthest = 0;
    for (const float poke : POKES)
        for (const Vector2 point : HAND_SHAPE)
            farthest =
                std::max(farthest, Vector2{PICTURE_CENTRE.x + point.x, PICTURE_CENTRE.y + poke - point.y}.Length());
    const Vector2 nudge = hand.offset();
    const float margin = farthest * hand.Get<float>("scale") + std::max(std::abs(nudge.x), std::abs(nudge.y));
    return AreaOf(target, target.size() + Vector2{margin, margin} * 2);
}

Widget PageInView()
{
    const BaseDialog* page = DialogGrid::instance ? DialogGrid::instance->GetSelectedDialog() : nullptr;
    return page ? page->view() : Widget();
}

Texts TextsAround(const Widget& target, const Widget& hand)
{
    Texts texts;
    const bool prompt = hand->name() == TutorialManager::POINTER_TAP_SCREEN;
    const Box tapped = AreaOf(target, target.size());
    const Box reach = ReachOf(target, hand);
    const Widget row = RowOf(target);
    const Widget list = row != target ? Widget(row->parent()) : row;
    // The list may hold every page of the game: a label out of reach is passed over before its text is read.
    const auto gather = [&](const Widget& root)
    {
        for (const Label& label : root.FindAll<Label>())
        {
            if (!Overlap(AreaOf(label, label.size()), reach) || label->IsDescendantOf(*hand.object()) ||
                label->name() == DOT_MARK || !label.IsActiveInHierarchy() || label.alpha() <= 0 || label.text().empty())
                continue;
            if (const Box text = TextArea(label); !(prompt && Overlap(text, tapped)))
                (label->IsDescendantOf(*row.object()) || label.object() == row.object() ? texts.own : texts.beside)
                    .push_back(text);
        }
    };
    gather(list);
    // A hand on the frame, such as on a tab, reaches over the page in view, whose texts the player is reading.
    if (const Widget page = PageInView();
        page && !target->IsDescendantOf(*page.object()) && !DialogManager::instance().Covers(page))
        gather(page);
    return texts;
}

// The stage, or the part of it that the list holding the target shows.
Box RoomOf(const Widget& target)
{
    const Vector2 half = Engine::StageSize() * 0.5f;
    Box room{half * -1.f, half};
    for (SceneObject* object = target->parent(); object; object = object->parent())
        if (const Widget list(object); list.IsKind("ScrollView"))
        {
            const Box shown = AreaOf(list, list.size());
            return {{std::max(room.low.x, shown.low.x), std::max(room.low.y, shown.low.y)},
                    {std::min(room.high.x, shown.high.x), std::min(room.high.y, shown.high.y)}};
        }
    return room;
}

// How many of the hand's points would lie over a text of its row or out of the room, and then over a text beside.
int Trespasses(const TutorialHand::Pose& pose, const Widget& target, const Widget& hand, const Texts& texts,
               const Box& room)
{
    const Vector2 size = target.size();
    const float reach = std::min(size.x / 2, REACH);
    const float tip = pose.end == 0 ? 0 : static_cast<float>(pose.end) * (size.x / 2 - reach);
    const Vector2 nudge = hand.offset();
    const float scale = hand.Get<float>("scale");
    const float turn = pose.angle * std::numbers::pi_v<float> / 180;
    int trespasses = 0;
    for (const float poke : POKES)
        for (const Vector2 point : HAND_SHAPE)
        {
            const Vector2 arm{PICTURE_CENTRE.x + point.x, PICTURE_CENTRE.y + poke - point.y};
            // Clockwise on a screen whose y runs down.
            const Vector2 turned{arm.x * std::cos(turn) - arm.y * std::sin(turn),
                                 arm.x * std::sin(turn) + arm.y * std::cos(turn)};
            const Vector2 at = target.StagePositionOf({tip + nudge.x + turned.x * scale, nudge.y - turned.y * scale});
            const auto over = [at](const std::vector<Box>& boxes)
            { return std::ranges::any_of(boxes, [at](const Box& text) { return text.Contains(at); }); };
            trespasses += !room.Contains(at) || over(texts.own) ? MUST_NOT : over(texts.beside) ? 1 : 0;
        }
    return trespasses;
}

float Nearest(const Box& box, Vector2 point)
{
    return (Vector2{std::clamp(point.x, box.low.x, box.high.x), std::clamp(point.y, box.low.y, box.high.y)} - point)
        .Length();
}

float Farthest(const Box& box, Vector2 point)
{
    return Vector2{std::max(point.x - box.low.x, box.high.x - point.x),
                   std::max(point.y - box.low.y, box.high.y - point.y)}
        .Length();
}

// The widest ring that lies on the target clear of its labels: at an end, as far as the label leaves room; in the
// middle, inside the nearest label or around all of them.
float RingRoomAt(const TutorialHand::Pose& pose, const Widget& target, const Widget& hand)
{
    const Vector2 size = target.size();
    const float widest = std::min({WIDEST_RING, size.x, size.y});
    if (size.x <= 0)
        return widest;
    const Box whole = AreaOf(target, size);
    const float unit = (whole.high.x - whole.low.x) / size.x;
    std::vector<Box> labels;
    for (const Label& label : target.FindAll<Label>())
        if (label->name() != DOT_MARK && label.IsActiveInHierarchy() && !label.text().empty())
            labels.push_back(TextArea(label));
    if (pose.end != 0)
    {
        float room = size.x;
        for (const Box& text : labels)
            room = std::min(room, (pose.end < 0 ? text.low.x - whole.low.x : whole.high.x - text.high.x) / unit);
        // The ring stands at least as far in as the fingertip.
        return std::clamp(std::min(room - RING_CLEARANCE, 2 * (room - RING_CLEARANCE - REACH)), 0.f, widest);
    }
    const Vector2 centre = target.StagePositionOf(hand.offset());
    const auto clear = [&](float ring)
    {
        return std::ranges::none_of(labels,
                                    [&](const Box& text)
                                    {
                                        return Nearest(text, centre) < ring / 2 * unit &&
                                               Farthest(text, centre) > (ring / 2 - RING_WIDTH) * unit;
                                    });
    };
    float best = 0;
    for (const Box& text : labels)
        for (const float ring : {2 * Nearest(text, centre) / unit - 2 * RING_CLEARANCE,
                                 2 * (Farthest(text, centre) / unit + RING_WIDTH + RING_CLEARANCE)})
            if (ring <= widest && ring > best && clear(ring))
                best = ring;
    return clear(widest) ? widest : best;
}
}

void TutorialHand::OnDisable()
{
    std::erase(s_active, this);
    RaiseRow({});
}

void TutorialHand::LateUpdate()
{
    const Widget target = object().parent();
    view().SetDrawn(!DialogManager::instance().Covers(target));
    if (IsDue(target))
        ChoosePose(target);
}

// When the target moves, and now and then, since its texts change; no more often than a few times a second, since it
// reads every text of the list.
bool TutorialHand::IsDue(const Widget& target)
{
    const Vector2 at = target.stagePosition();
    const double since = Time::RealTime() - m_posedAt;
    if (since < MOVED_RECHECK_SECONDS || (since < RECHECK_SECONDS && (at - m_targetAt).Length() < 1))
        return false;
    m_targetAt = at;
    m_posedAt = Time::RealTime();
    return true;
}

std::vector<TutorialHand::Pose> TutorialHand::PosesToTry() const
{
    if (m_drawn->end != 0)
    {
        std::vector<Pose> poses{*m_drawn};
        poses.insert(poses.end(), BESIDE_POSES.begin(), BESIDE_POSES.end());
        return poses;
    }
    std::vector<Pose> poses;
    for (const float turn : TURNS)
        poses.push_back({0, m_drawn->angle + turn});
    return poses;
}

// The first pose, in order of preference, that covers nothing; else the one that covers least.
void TutorialHand::ChoosePose(const Widget& target)
{
    if (!m_drawn)
        m_drawn = Pose{view().Get<int>("end"), view().Get<float>("angle")};
    const Texts texts = TextsAround(target, view());
    const Box room = RoomOf(target);
    std::optional<Pose> best;
    int fewest = std::numeric_limits<int>::max();
    for (const Pose& pose : PosesToTry())
        if (const int trespasses = Trespasses(pose, target, view(), texts, room); trespasses < fewest)
        {
            best = pose;
            fewest = trespasses;
            if (trespasses == 0)
                break;
        }
    if (std::exchange(m_pose, best) != best)
    {
        view().Set("end", best->end);
        view().Set("angle", best->angle);
    }
    if (const float ring = RingRoomAt(*best, target, view()); std::exchange(m_ringRoom, ring) != ring)
        view().Set("ringRoom", ring);
    RaiseRow(target);
}

// The hand may reach over the rows after its own, which would otherwise be drawn over it.
void TutorialHand::RaiseRow(const Widget& target)
{
    const Widget row = target ? RowOf(target) : Widget();
    if (row == m_raisedRow)
        return;
    m_raisedRow.Set("z", 0);
    m_raisedRow = row != target ? row : Widget();
    m_raisedRow.Set("z", 1);
}
}
