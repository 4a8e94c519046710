/*
 * Exercises the helpers that act on a scene object and its descendants: destroying children,
 * cleaning names, switching and copying components, and assigning layers. The tests build small
 * trees and compare neighbouring nodes, because the helpers differ mainly in how far they reach
 * and whether they include inactive objects. Badge is the component they look for and copy.
 */
#include "core/scene/SceneObjectUtil.h"
#include "support/EngineTest.h"

namespace landslide
{
struct Badge : Component
{
    std::vector<std::string> words;
    std::shared_ptr<int> shared;
    int count = 0;
};
// Describes the fields to generic code through Boost.Describe; a field left out of this list is
// not visible to code that walks the description.
BOOST_DESCRIBE_STRUCT(Badge, (), (words, shared, count))

namespace
{
using testing::ElementsAre;
using testing::ElementsAreArray;

class SceneObjectUtilTest : public EngineTest
{
public:
    SceneObjectUtilTest() { StartEngine(); }

    static std::vector<std::string> NamesOf(const std::vector<SceneObject*>& objects)
    {
        std::vector<std::string> names;
        for (const SceneObject* object : objects)
            names.push_back(object->name());
        return names;
    }
};

TEST_F(SceneObjectUtilTest, TheChildSparedIsCountedFromTheLast)
{
    // With five children, index i spares position 4 - i, so 3 keeps "1". Indices -1 and 5 match no
    // child, and all are destroyed.
    const std::pair<int, std::vector<std::string>> cases[] = {{0, {"4"}}, {4, {"0"}}, {-1, {}}, {5, {}}, {3, {"1"}}};
    for (const auto& [indexToIgnore, kept] : cases)
    {
        SceneObject& list = Scene::Create("list");
        for (int position = 0; position < 5; ++position)
            Scene::Create(std::to_string(position), &list);
        SceneObjectUtil::DestroyChildrenWithIgnore(&list, true, indexToIgnore);
        // Checked without playing a frame in between, so the children have to be gone as soon as
        // the call returns.
        EXPECT_THAT(NamesOf(list.children()), ElementsAreArray(kept)) << indexToIgnore;
        list.DestroyImmediate();
    }
    // An empty widget has no object behind it, and the call must simply return.
    SceneObjectUtil::DestroyChildren(Widget(), true);
}

TEST_F(SceneObjectUtilTest, NamesLoseEveryCloneMark)
{
    SceneObject& row = Scene::Create("Row(Clone)(Clone)");
    SceneObjectUtil::StripCloneFromSceneObjectName(&row);
    EXPECT_EQ(row.name(), "Row");
    // The mark is removed from the middle of a name as well, not just from its end.
    row.SetName("Left(Clone)Right");
    SceneObjectUtil::StripCloneFromSceneObjectName(&row);
    EXPECT_EQ(row.name(), "LeftRight");
}

TEST_F(SceneObjectUtilTest, BehavioursAreSwitchedAsFarDownAsEachOperationReaches)
{
    SceneObject& root = Scene::Create("root");
    SceneObject& shown = Scene::Create("shown", &root);
    SceneObject& hidden = Scene::Create("hidden", &root);
    hidden.SetActive(false);
    Badge& own = root.AddComponent<Badge>();
    Badge& below = shown.AddComponent<Badge>();
    Badge& inactive = hidden.AddComponent<Badge>();

    // Disabling reaches active descendants but skips the hidden one, while enabling touches the
    // root alone. That is why the badge on "shown" stays off after both calls.
    SceneObjectUtil::DisableBehaviour<Badge>(&root);
    SceneObjectUtil::EnableBehaviour<Badge>(&root);
    EXPECT_TRUE(own.IsEnabled());
    EXPECT_FALSE(below.IsEnabled());
    EXPECT_TRUE(inactive.IsEnabled());

    // The singular form leaves the badge on the inactive object alone; the plural one below
    // reaches it.
    SceneObjectUtil::EnableComponentInChildren<Badge>(root, false);
    EXPECT_TRUE(inactive.IsEnabled());
    SceneObjectUtil::EnableComponentsInChildren<Badge>(root, false);
    EXPECT_FALSE(inactive.IsEnabled());

    // The search starts at the parent: root carries a Badge itself, yet finds none.
    EXPECT_EQ(SceneObjectUtil::GetComponentInAncestors<Badge>(&root), nullptr);
    EXPECT_EQ(SceneObjectUtil::GetComponentInAncestors<Badge>(&shown), &own);
}

TEST_F(SceneObjectUtilTest, ACopiedComponentHasItsOwnListsAndSharesWhatIsHeldByPointer)
{
    Badge& source = Scene::Create("source").AddComponent<Badge>();
    source.words = {"yard", "sign"};
    source.shared = std::make_shared<int>(7);
    source.count = 3;
    SceneObject& target = Scene::Create("target");

    Badge& copy = SceneObjectUtil::CopyComponent(source, target);
    // Changing the copy's list must not alter the source's, whereas the pointer checked below
    // still leads to the same int.
    copy.words.push_back("bake sale");
    EXPECT_EQ(&copy.object(), &target);
    EXPECT_THAT(source.words, ElementsAre("yard", "sign"));
    EXPECT_EQ(copy.shared, source.shared);
    EXPECT_EQ(copy.count, 3);
}

TEST_F(SceneObjectUtilTest, EveryLayerHasItsBitTheLastOneToo)
{
    // Layer 31 uses the top bit of a 32-bit mask, the place where signed arithmetic would go
    // wrong.
    EXPECT_TRUE(LayerUtil::IsInLayer(31, LayerUtil::IncludeLayers({31})));
    EXPECT_FALSE(LayerUtil::IsInLayer(30, LayerUtil::IncludeLayers({31, 0})));
    EXPECT_EQ(LayerUtil::IncludeLayers({}), 0u);

    SceneObject& root = Scene::Create("root");
    Scene::Create("child", &root).SetActive(false);
    // The recursive call includes inactive children, and "UI" is layer 1, as the mask in the next
    // check shows.
    LayerUtil::SetLayer(root, "UI", true);
    EXPECT_TRUE(LayerUtil::IsInLayerMask(*root.children()[0], LayerUtil::IncludeLayers({1})));

    SceneObject& badged = Scene::Create("badged", &root);
    badged.AddComponent<Badge>();
    Scene::Create("plain", &badged);
    // This form changes only objects that carry the component: "badged" moves to layer 5, its
    // child stays on 0, and root keeps 1. A null root is ignored.
    LayerUtil::SetLayer<Badge>(&root, 5);
    LayerUtil::SetLayer<Badge>(nullptr, 5);
    EXPECT_EQ(badged.layer, 5);
    EXPECT_EQ(badged.children()[0]->layer, 0);
    EXPECT_EQ(root.layer, 1);
}
}
}
