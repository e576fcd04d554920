#include "runtime/sdk/social_sdk.h"

#include "runtime/flow/timers.h"
#include "runtime/reflect/json_writer.h"
#include "runtime/sdk/sdk_journal.h"

namespace Runtime {
namespace {

constexpr std::string_view kSdk = "social";

class SocialStandIn : public SocialSdk {
 public:
  void Start(std::function<void()> onFinished) override {
    SdkJournal::Record(kSdk, "start");
    // Even with no delay this goes through the timers, to keep the promise that `onFinished` comes
    // later. `isReady` is set first so that the callback already sees it.
    Timers::After(Owner::TheRun(), 0, [this, onFinished = std::move(onFinished)] {
      isReady = true;
      onFinished();
    });
  }

  bool IsReady() const override { return isReady; }
  void ReportActivation() override { SdkJournal::Record(kSdk, "activation"); }

  void SetAutomaticLogging(bool on) override {
    SdkJournal::Record(kSdk, "logging", [on](JsonWriter& json) { json.Key("on").Bool(on); });
  }

 private:
  bool isReady = false;
};

}  // namespace

SocialSdk& SocialSdk::Current() {
  SocialSdk* provided = Run::Find<SocialSdk>();
  return provided ? *provided : Run::Get<SocialStandIn>();
}

}  // namespace Runtime
