// Two component singletons, one made bare and one from a template, and a button that destroys them with their scene.

#include "engine/scene/binder.h"
#include "framework/module/scene/director.h"
#include "framework/utils/kiv.h"

namespace samples {
namespace {

using framework::kiv;

// Logs the life of two singletons. TestMain's Start reaches each through Inst and calls TestCall
// on it, and its button changes to the scene "Main". LoggingSingleton holds the shared hooks and
// takes the name in each line from T, so the two classes differ only in how their instance is
// made.
template <class T>
class LoggingSingleton : public framework::SingletonBehaviour<T> {
public:
    void TestCall() { kiv::Log(Line("TestCall")); }

private:
    static std::string Line(std::string_view what) { return base::Format("{0} {1}", base::TypeName<T>(), what); }

    void OnFireAwake() override { kiv::Log(Line("OnFireAwake")); }
    // Logged as an error although destruction is expected when the scene changes, so this line
    // alone is no sign of a failure.
    void OnFireDestroy() override { kiv::LogError(Line("OnFireDestroy")); }
};

class TestMonoSingleton final : public LoggingSingleton<TestMonoSingleton> {};

class TestPrefabMonoSingleton final : public LoggingSingleton<TestPrefabMonoSingleton> {
public:
    // Nothing in these classes reads this member. It names the template for this singleton, so it
    // has to stay in step with the template's name.
    static constexpr std::string_view SingletonPrefab = "TestPrefabMonoSingleton";
};

class TestMain final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override {
        binder.Handler("OnClickTest", [] { framework::Director::Change("Main"); });
    }

    void Start() override {
        TestMonoSingleton::Inst()->TestCall();
        TestPrefabMonoSingleton::Inst()->TestCall();
    }
};

}  // namespace

// TestMonoSingleton isn't registered here, as it is made bare and no template has to find it by
// name.
QS_COMPONENT(TestPrefabMonoSingleton);
QS_COMPONENT(TestMain);

}  // namespace samples
