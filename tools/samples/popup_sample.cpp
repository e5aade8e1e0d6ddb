// Two popups, and a panel with every way to open and close them.

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/module/popup/popup_base.h"
#include "framework/module/popup/popup_system.h"
#include "framework/utils/kiv.h"

namespace samples {
namespace {

using base::Format;
using engine::Ref;
using framework::kiv;
using framework::PopupSystem;
using namespace framework::LogColors;

/// Shows its name and logs its hooks.
template <class T>
class SamplePopup : public framework::PopupBase<T> {
public:
    void Bind(engine::Binder& binder) override {
        // The base's own links and handlers are made here, and this override would otherwise leave
        // them out.
        framework::PopupBase<T>::Bind(binder);
        binder.Link("txtName", _txtName);
        binder.Link("txtParam", _txtParam);
        // The explicit this is needed because Close comes from a base that depends on T, where the
        // compiler doesn't look up a bare name.
        binder.Handler("OnClickClose", [this] { this->Close(); });
    }

protected:
    static void Log(std::string_view what, base::Color color) {
        // T is the concrete popup, so one template logs as [APopup] or [BPopup].
        kiv::LogColor(Format("[{0}] {1}", base::TypeName<T>(), what), color);
    }

    // Protected and not private because APopup writes its parameter here.
    Ref<engine::Text> _txtParam;

    // This hook and the next are protected so that APopup can extend them and still call these
    // versions for the log. The private ones below can be overridden but not called from a derived
    // class.
    void OnBeforeShow() override { Log("OnBeforeShow", kGreen); }
    void OnAfterShow() override { Log("OnAfterShow", kGreen); }

private:
    void OnInitialize() override {
        Log("OnInitialize", kMagenta);
        _txtName->SetText(Format("Name: {0}", this->PopupName()));
    }
    void OnBeforeHide() override { Log("OnBeforeHide", kRed); }
    void OnAfterHide() override { Log("OnAfterHide", kRed); }

    Ref<engine::Text> _txtName;
};

class BPopup final : public SamplePopup<BPopup> {};

// Takes an int on opening and yields an int and a bool on closing. Both setters return the popup
// itself so that calls can be chained.
class APopup final : public SamplePopup<APopup>,
                     public framework::IPopupParameter<APopup, int>,
                     public framework::IPopupResult<APopup, int, bool> {
public:
    void Bind(engine::Binder& binder) override {
        SamplePopup::Bind(binder);
        binder.Handler("OnClickBPopup", [] { PopupSystem::Show("BPopup"); });
        // The two close buttons take different routes, one through the popup's own Close and one
        // through PopupSystem. They leave different results, 111 with false and 222 with true, so
        // the log tells which was used. Each sets a result only if closing gave back a popup.
        binder.Handler("OnClickClose1", [this] {
            if (const auto self = Close<APopup>()) self->SetResult(111, false);
        });
        binder.Handler("OnClickClose2", [this] {
            if (const auto self = PopupSystem::Hide<APopup>(this)) self->SetResult(222, true);
        });
    }

    Ref<APopup> SetParameter(int param0) override {
        Log(Format("SetParameter : {0}", param0), kCyan);
        _txtParam->SetText(Format("Param : {0}", param0));
        return this;
    }

    Ref<APopup> SetResult(int result0, bool result1) override {
        Log(Format("SetResult : {0}, {1}", result0, result1), kRed);
        // Kept in public members because the callbacks from ReportResult read them from outside
        // the class.
        IntResult = result0;
        BooleanResult = result1;
        return this;
    }

    void DoSomething() { Log("DoSomething", kBlue); }

    // Stays 0, and BooleanResult false, until SetResult is called, so a popup hidden without a
    // result reports these values.
    int IntResult = 0;
    bool BooleanResult = false;

private:
    // Filled anew at every show.
    void OnBeforeShow() override {
        SamplePopup::OnBeforeShow();
        // OnAfterShow appends 0 to 9 at every show. Without this, a popup that is shown again
        // would hold 20 entries and not 10.
        _list.clear();
    }
    void OnAfterShow() override {
        SamplePopup::OnAfterShow();
        for (int i = 0; i < 10; ++i) _list.push_back(i);
    }

    std::vector<int> _list;
};

class PopupSample final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override {
        binder.Link("canvas", _canvas);
        // Open1 gets a popup of no particular type and casts it, while Open2 asks for the type in
        // the call. Both end in Prepare, which accepts an empty reference.
        binder.Handler("Open1", [] { Prepare(PopupSystem::Show(kKey).As<APopup>()); });
        binder.Handler("Open2", [] { Prepare(PopupSystem::Show<APopup>(kKey)); });
        binder.Handler("IsShow", [] { kiv::Log(Format("[APopup] is Show? {0}", PopupSystem::IsShow(kKey))); });
        binder.Handler("IsAnyShow", [] {
            kiv::Log(Format("[APopup] Is Any Popup Show? {0}", PopupSystem::IsAnyPopupShow() ? "네" : "아니요"));
        });
        // The current popup may be a BPopup opened from APopup, hence the cast and the check for
        // an empty reference in UseAndHide.
        binder.Handler("Close1", [] { UseAndHide(PopupSystem::Current().As<APopup>()); });
        binder.Handler("Close2", [] { UseAndHide(PopupSystem::Get<APopup>()); });
        binder.Handler("Close3", [] { PopupSystem::Hide(kKey); });
        // Uses the popup that Hide returns, so DoSomething runs after the call to hide. Close1 and
        // Close2 do it the other way round.
        binder.Handler("Close3AndUse", [] { Use(PopupSystem::Hide(kKey).As<APopup>()); });
        binder.Handler("Close4", [] { PopupSystem::Hide<APopup>(kKey); });
        binder.Handler("Close4AndUse", [] { Use(PopupSystem::Hide<APopup>(kKey)); });
        binder.Handler("CloseAll", [] { PopupSystem::HideAll(); });
        binder.Handler("CloseOthers", [] { PopupSystem::HideAll({kKey}); });
    }

    void Awake() override {
        kiv::Log("[PopupSample] Awake");
        // MainCanvas gives access to the stored reference itself, so the scene's canvas is put in
        // place by assignment. This happens in Awake, ahead of any click that opens a popup.
        PopupSystem::MainCanvas() = _canvas;
        Report(PopupSystem::OnPopupShow(), "{0} 팝업이 열렸습니다.");
        Report(PopupSystem::OnPopupHide(), "{0} 팝업이 닫혔습니다.");
        // This text and the next have no placeholder, so the key that Report passes doesn't appear
        // in them.
        Report(PopupSystem::OnPopupShowObservable(), "[PopupSample] PopupSystem.OnPopupShowObservable");
        Report(PopupSystem::OnPopupHideObservable(), "[PopupSample] PopupSystem.OnPopupHideObservable");
    }

    void OnDestroy() override { kiv::Log("[PopupSample] Destroyed"); }

private:
    static constexpr const char* kKey = "APopup";

    // The callback copies the view and not the characters, so the text must outlive the popup's
    // use of it. The callers pass string literals, which last for the whole run. The placeholders
    // are the name, the int and the bool, in that order.
    static APopup::Callback ReportResult(std::string_view format) {
        return [format](APopup& popup) {
            kiv::Log(Format(format, popup.PopupName(), popup.IntResult, popup.BooleanResult));
        };
    }

    // Does nothing if no APopup came back from the show. Otherwise the parameter text reads "Param
    // : 456", and the two callbacks report the result before and after hiding.
    static void Prepare(Ref<APopup> popup) {
        if (!popup) return;
        popup->SetParameter(456)
            ->SetOnBeforeHide(ReportResult("[Before] {0}팝업이 닫혔습니다. 결과 : {1}, {2}"))
            ->SetOnAfterHide(ReportResult("[After] {0}팝업이 닫혔습니다. 결과 : {1}, {2}"));
    }

    static void Use(Ref<APopup> popup) {
        if (popup) popup->DoSomething();
    }

    // DoSomething comes before the hide, so it runs on a popup that hasn't yet been told to close.
    static void UseAndHide(Ref<APopup> popup) {
        Use(popup);
        if (popup) PopupSystem::Hide(popup);
    }

    // Here too the listener keeps only a view, so format must be a literal or other text that
    // outlives the subscription. The popup that comes with the notice is ignored, and only its key
    // is logged.
    void Report(PopupSystem::Notice& notice, std::string_view format) {
        notice.AddListener(this,
                           [format](const std::string& key, PopupSystem::Popup) { kiv::Log(Format(format, key)); });
    }

    Ref<engine::Canvas> _canvas;
};

}  // namespace

QS_COMPONENT(APopup);
QS_COMPONENT(BPopup);
QS_COMPONENT(PopupSample);

}  // namespace samples
