/*
 * Fills the game's static holders with values that differ from their start state, calls
 * ResetGameState once and checks that each holder is back at its start. The work is driven by a
 * table of holders, whose entries pair an action that dirties some statics with a predicate that
 * is true only in the start state. The first loop dirties one holder after another and demands
 * that its predicate fails, so the holders are all dirty together when the reset runs. The second
 * loop then demands that the same predicates hold. A new static holder is covered by adding an
 * entry to the table.
 */
#include "shell/ResetGameState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioRecorderAndPlayer.h"
#include "audio/RBVoiceChatManager.h"
#include "audio/VoiceAudioManager.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/HorseToggle.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBSystemSetting.h"
#include "net/handlers/RB_TCPHandler.h"
#include "world/combat/SkillManager.h"
#include "world/objects/GSprite.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "engine/Input.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/PropertyDefine.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/TestLoop.h"
#include "net/GameInstance.h"
#include "ui/core/RBUIResourceManager.h"
#include "ui/core/UIBottomTextManager.h"
#include "ui/core/UIHintItemManager.h"
#include "ui/core/UISuperToolTip.h"
#include "net/MyDateTime.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/RBCrypto.h"
#include "net/ProtocolRecords.h"
#include "net/TCPGame.h"
#include "net/TimeManager.h"
#include "net/proto/LoginRecords.pb.h"
#include "shell/BackgroundWorkerManager.h"
#include "shell/DispatcherTimer.h"
#include "shell/DispatcherTimerDriver.h"
#include "shell/FirstScene.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/LogManager.h"
#include "shell/MainGame.h"
#include "shell/Object2DFactory.h"
#include "shell/PathUtils.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "shell/RBMonsterPreviewManager.h"
#include "shell/RBResourceCrypto.h"
#include "shell/RBRolePreviewManager.h"
#include "shell/Super.h"
#include "shell/UIFirstScreen.h"
#include "shell/UILoadingMap.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIBagManager.h"
#include "ui/core/UIMoneyManager.h"
#include "ui/core/UIRoleAvartaManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/login/UICreateRole.h"
#include "ui/login/SDKSession.h"
#include "ui/login/PlatformUserLogin.h"
#include "ui/hud/UIRolePart_PingInfo.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UIChat.h"
#include "ui/social/UITeamFrame.h"
#include "world/GMapData.h"
#include "world/Map.h"
#include "world/objects/CharacterAnimationManager.h"

namespace game {
namespace {

using UI::MessageBox::UIMessageBox;

// `clean` describes the start state, so it has to be false right after `dirty` and true after a
// reset. It is called twice, once in each loop below, and so must give a fair answer both times.
// `name` is used only in the failure text.
struct Holder {
  const char* name;
  std::function<void()> dirty;
  std::function<bool()> clean;
};

TEST(ResetGameStateTest, EveryHolderComesBackAsAtStart) {
  // Statics outlive a single test, so this first reset removes what earlier tests in the same
  // process may have left. The entries can then rely on the start state, as the KuaFuLoginManager
  // one does when it writes through a pointer it never sets.
  ResetGameState();
  // The loop and the locals after it are captured by reference in the table, so they have to be
  // declared before it and live until the last check. The loop also supplies the scene for
  // components and the clock for the MyDateTime entry.
  engine::TestLoop loop;
  SkillData skill;
  skill.set_dbid(9);
  // Held out here so that the timer still exists when the reset runs. The driver's list must then
  // become empty because the reset empties it, not because the timer was destroyed.
  std::unique_ptr<DispatcherTimer> timer;
  // Keeps hold of the message box across the reset, so that the check can look at the same box
  // before and after.
  engine::Handle<UIMessageBox> box;
  // The test stays an owner of this sprite to the end. AutoFightLastTarget is checked with
  // expired(), which would also turn true if the sprite simply died, so a living target is needed
  // to show that the reset itself let go of it.
  auto fightTarget = std::make_shared<GSprite>();

  // The entries are dirtied from top to bottom, and nothing is cleaned between them. An entry may
  // therefore not undo what one above it has set, or the reset would no longer be tested on that
  // holder.
  const std::vector<Holder> holders = {
      {"GameInstance", [] { GameInstance::Game = std::make_shared<TCPGame>(); }, [] { return !GameInstance::Game; }},
      {"TCPGame hooks",
       [] {
         // An empty lambda is enough here: a std::function that holds any callable tests as true,
         // and the check asks only whether one is held.
         TCPGame::Dispatcher = [](std::function<void()>) {};
         TCPGame::PacketObserver = [](const TCPOutPacket&) {};
       },
       [] { return !TCPGame::Dispatcher && !TCPGame::PacketObserver; }},
      {"PreGameTCPCmdHandler", [] { PreGameTCPCmdHandler::PacketObserver = [](const TCPOutPacket&) {}; },
       [] { return !PreGameTCPCmdHandler::PacketObserver; }},
      {"KuaFuLoginManager",
       [] {
         // The first two pointers share one record, while the third is written through without
         // being assigned, because it already points at a record in the start state.
         KuaFuLoginManager::KuaFuServerLoginData = std::make_shared<KuaFuLoginManager::Record>();
         KuaFuLoginManager::KuaFuServerLoginDataKuaFu = KuaFuLoginManager::KuaFuServerLoginData;
         KuaFuLoginManager::KuaFuServerLoginDataOriginal->set_roleid(5);
       },
       [] {
         // The three pointers have different start states. The first two must be null, but
         // KuaFuServerLoginDataOriginal must point at a record whose role id is not set. Setting
         // all three to null would fail here, and so would leaving the 5 in place.
         return !KuaFuLoginManager::KuaFuServerLoginData && !KuaFuLoginManager::KuaFuServerLoginDataKuaFu &&
                KuaFuLoginManager::KuaFuServerLoginDataOriginal &&
                !KuaFuLoginManager::KuaFuServerLoginDataOriginal->has_roleid();
       }},
      {"UICreateRole",
       [] {
         UICreateRole::PhaiDaChon = UICreateRole::PhaiChon0 = UICreateRole::PhaiChon1 = 7;
         UICreateRole::SelectedModeLX = 1;
         // This field starts at 1, unlike its neighbours that start at 0, so 0 is the value that
         // counts as dirty.
         UICreateRole::NamHayNu = 0;
       },
       [] {
         return UICreateRole::PhaiDaChon == 0 && UICreateRole::PhaiChon0 == 0 && UICreateRole::PhaiChon1 == 0 &&
                UICreateRole::SelectedModeLX == 0 && UICreateRole::NamHayNu == 1;
       }},
      {"SDKSession", [] { SDKSession::AccessToken = "token"; }, [] { return SDKSession::AccessToken.empty(); }},
      {"PlatformUserLogin", [] { PlatformUserLogin::ReportFinished = [](engine::WebRequest&) {}; },
       [] { return !PlatformUserLogin::ReportFinished; }},
      {"PlayZone",
       [] {
         PlayZone::InWaitPingCount = 3;
         // The flag starts as true, so clearing it is what makes it dirty; a reset that set each
         // field to zero would leave it wrong.
         PlayZone::IsSpeedCheck = false;
       },
       [] { return PlayZone::InWaitPingCount == 0 && PlayZone::IsSpeedCheck; }},
      {"UIRolePart_PingInfo", [] { UIRolePart_PingInfo::LastReceivePingTick = 77; },
       [] { return UIRolePart_PingInfo::LastReceivePingTick == 0; }},
      {"TimeManager", [] { TimeManager::LocalTimeSubServerTime = 42; },
       [] { return TimeManager::LocalTimeSubServerTime == 0; }},
      {"MyDateTime",
       [&] {
         // The clock is moved on before Init so that a start taken from it need not coincide with
         // the zero that the check compares against.
         loop.clock().AdvanceSeconds(5);
         MyDateTime::Init();
       },
       [&] {
         // The check itself moves the wall clock, to the same hour in both loops. A Now() that
         // still counted from a stored start would not follow that jump, so its equality with
         // UtcNow() shows that no start is held any more.
         loop.clock().SetWall(engine::WallTime(std::chrono::hours(1)));  // not started: the wall clock
         return MyDateTime::StartMonotonic() == std::chrono::nanoseconds{0} &&
                MyDateTime::StartTime() == engine::WallTime{} && MyDateTime::Now() == engine::Time::UtcNow();
       }},
      {"RBGlobal",
       [] {
         RBGlobal::LastDiffTimeToServer = 7;
         RBGlobal::DeviceInfo = "dev";
         RBGlobal::IsClickOnTarget = true;
         RBGlobal::WarnedDescriptionIDs.insert(9);
       },
       [] {
         return RBGlobal::LastDiffTimeToServer == 0 && RBGlobal::DeviceInfo.empty() && !RBGlobal::IsClickOnTarget &&
                RBGlobal::WarnedDescriptionIDs.empty();
       }},
      {"RBGlobal stone catalogues",
       [] {
         // Each emplace() without arguments stores an empty catalogue. The check asks whether a
         // catalogue is present at all, so a reset that only emptied it and kept it in place would
         // not pass.
         RBGlobal::listCrystalStones.emplace();
         RBGlobal::listCrystalStonesnew.emplace();
         RBGlobal::listttla.emplace();
       },
       [] { return !RBGlobal::listCrystalStones && !RBGlobal::listCrystalStonesnew && !RBGlobal::listttla; }},
      {"RBGlobal combat targets and times",
       [] {
         RBGlobal::ChallengePartnerID = 4;
         RBGlobal::ActiveFightWith.insert(5);
         RBGlobal::LastUseSkillTick = RBGlobal::LastUseSkillNoAffectAtkSpeedTick = 6;
         RBGlobal::_EnemyPlayerNameColor = RBGlobal::_DangerousPlayerNameColor = engine::Color{0, 0, 0, 1};
       },
       [] {
         // Zero is not the start value throughout: no partner is -1, and a skill not yet used has
         // the tick kNeverTick. Clearing ChallengePartnerID to 0 would leave what looks like a
         // real id and fails here.
         return RBGlobal::ChallengePartnerID == -1 && RBGlobal::ActiveFightWith.empty() &&
                RBGlobal::LastUseSkillTick == RBGlobal::kNeverTick &&
                RBGlobal::LastUseSkillNoAffectAtkSpeedTick == RBGlobal::kNeverTick &&
                RBGlobal::_EnemyPlayerNameColor == engine::Color{} &&
                RBGlobal::_DangerousPlayerNameColor == engine::Color{};
       }},
      {"RBGlobal chat name and item lists",
       [] {
         RBGlobal::LastPrivateToRoleName = "A";
         // The results of these five calls are dropped; they are made for the lists kept behind
         // them. The check reads those members, such as listPetHPMedicines, directly, because
         // going through the functions again might fill the lists it wants to find missing.
         RBGlobal::ListPetHPMedicines();
         RBGlobal::ListHPMedicines();
         RBGlobal::ListMPMedicines();
         RBGlobal::ListFoods();
         RBGlobal::ListWines();
       },
       [] {
         return RBGlobal::LastPrivateToRoleName.empty() && !RBGlobal::listPetHPMedicines &&
                !RBGlobal::listHPMedicines && !RBGlobal::listMPMedicines && !RBGlobal::listFoods &&
                !RBGlobal::listWines;
       }},
      {"SkillManager.CurrentWaitingSkillID", [] { SkillManager::CurrentWaitingSkillID = 8; },
       [] { return SkillManager::CurrentWaitingSkillID == -1; }},
      {"SkillData.Prioritized", [&] { SetPrioritized(skill, 3); }, [&] { return Prioritized(skill) == 0; }},
      {"Global and GData",
       [&] {
         // A single scene object carries the camera, the canvas and the recorder, so each
         // reference in Global has a live component to point at before the reset. Several fields
         // share one component on purpose, as the check looks at each field separately.
         auto* camera = loop.scene().CreateObject("camera")->AddComponent<engine::Camera>();
         Global::ObjectPreviewCameraTemplate = camera;
         Global::RadarMapCamera = camera;
         Global::MainCamera = camera;
         Global::MainCanvas = camera->gameObject().AddComponent<engine::Canvas>();
         Global::MinimapCanvas = Global::MainCanvas;
         Global::RenderPipeline2D = &camera->gameObject();
         Global::Recorder = camera->gameObject().AddComponent<AudioRecorderAndPlayer>();
         Global::RootParams["serverip"] = "10.0.0.1";
         Global::LineDataList.emplace_back();
         // Like the backup below, this becomes a present but empty value, and the reset has to
         // remove the value itself. LineDataList is different: it is a container that is always
         // there and only has to lose its one element.
         Global::CurrentListData.emplace();
         Global::Data = std::make_unique<GData>();
         Global::RoleDataBackUp.emplace();
         Global::g_bReconnRoleManager = true;
         Global::CurrentMapData = std::make_shared<GMapData>();
       },
       [] {
         return !Global::ObjectPreviewCameraTemplate && !Global::RadarMapCamera && !Global::MainCamera &&
                !Global::MainCanvas && !Global::MinimapCanvas && !Global::Recorder &&
                !Global::RenderPipeline2D && Global::RootParams.empty() && Global::LineDataList.empty() &&
                !Global::CurrentListData &&
                !Global::Data && !Global::RoleDataBackUp && !Global::g_bReconnRoleManager &&
                !Global::CurrentMapData;
       }},
      {"MainGame",
       [] {
         // Empty records will do, since only the presence of the three pointers is checked.
         MainGame::GameInfo = std::make_shared<GameInfo>();
         MainGame::UpdateFiles = std::make_shared<UpdateFiles>();
         MainGame::ListUpdateLaterFiles = std::make_shared<UpdateFiles>();
       },
       [] { return !MainGame::GameInfo && !MainGame::UpdateFiles && !MainGame::ListUpdateLaterFiles; }},
      {"Super and the resident box",
       [&] {
         Super::FirstScreen = loop.scene().CreateObject("first")->AddComponent<UIFirstScreen>();
         // This box is resident, which makes its rule the opposite of the screens' rule: the check
         // wants the handle still valid after the reset, with an empty title and the box hidden.
         // Destroying the box in the reset would fail here just as leaving it open would.
         box = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"))->UIMessageBox;
         box->Title = "t";
         box->Show();
       },
       [&] { return !Super::FirstScreen && box && box->Title.empty() && !box->Visible(); }},
      {"Super's screens and the map view",
       [&] {
         // One object carries all three components; the check asks only that the static references
         // to them are gone.
         engine::SceneObject* o = loop.scene().CreateObject("screens");
         Super::LoginScene = o->AddComponent<engine::RectTransform>();
         Super::CurrentLoadingMap = o->AddComponent<UILoadingMap>();
         Global::CurrentMap = o->AddComponent<Map>();
       },
       [] { return !Super::LoginScene && !Super::CurrentLoadingMap && !Global::CurrentMap; }},
      {"DispatcherTimerDriver", [&] { timer = std::make_unique<DispatcherTimer>("t"); },
       [] { return DispatcherTimerDriver::TimersList().empty(); }},
      {"BackgroundWorkerManager", [] { BackgroundWorkerManager::RegisterWork(1, [] {}); },
       [] { return BackgroundWorkerManager::PoolSize() == 0; }},
      {"preview managers",
       [] {
         // After the reset Instance() must return null for both managers. This differs from
         // AutoPathManager and AutoQuest further down, whose Instance() is used without a null
         // test after the reset and must therefore still give an object.
         RBMonsterPreviewManager::NewInstance();
         RBRolePreviewManager::NewInstance();
       },
       [] { return !RBMonsterPreviewManager::Instance() && !RBRolePreviewManager::Instance(); }},
      {"Object2DFactory", [] { Object2DFactory::FakeRolePosX = 400; },
       [] { return Object2DFactory::FakeRolePosX == 0; }},
      {"RBResourceCrypto", [] { RBResourceCrypto::SetKey(std::string(2 * RBResourceCrypto::kKeyBytes, 'a')); },
       [] { return RBResourceCrypto::Key.empty() && RBResourceCrypto::KeyBytesArray.empty(); }},
      {"RBCrypto", [] { RBCrypto::SetSaltAndVector("qwmbtu72vnpe51hd", "hv3jf9wpjh9las6w"); },
       [] { return RBCrypto::Cryptography::_salt.empty() && RBCrypto::Cryptography::_vector.empty(); }},
      {"PathUtils", [] { PathUtils::PersistentPathDict["Config/a.rpk"] = 1; },
       [] { return PathUtils::PersistentPathDict.empty(); }},
      {"LogManager",
       [] {
         LogManager::EnableDbgView = true;
         // The start level is LogTypes::Info, so the level has to go back to that value and not
         // merely be cleared.
         LogManager::LogTypeToWrite = LogTypes::Error;
         LogManager::DebugTextLog = [](std::exception_ptr) {};
       },
       [] {
         return !LogManager::EnableDbgView && LogManager::LogTypeToWrite == LogTypes::Info && !LogManager::DebugTextLog;
       }},
      {"RBDebug", [] { RBDebug::EnableDebug = true; }, [] { return !RBDebug::EnableDebug; }},
      {"Loader",
       [] {
         // Default records under arbitrary ids are enough, because the check only asks whether the
         // tables are empty.
         Loader::Items.Set(1, ItemData{});
         Loader::ListMonsters.Set(2, MonsterDataXML{});
         PropertyDefine::PropertiesByID[3] = Property{};
         // The animation manager is reached through a reference and stays in existence; only its
         // table of action names has to be emptied.
         CharacterAnimationManager::Instance().ActionNames["sword"] = {};
       },
       [] {
         return Loader::Items.empty() && Loader::ListMonsters.empty() && PropertyDefine::PropertiesByID.empty() &&
                CharacterAnimationManager::Instance().ActionNames.empty();
       }},
      {"RBSystemSetting",
       [] {
         // The switches all start as false, so each is turned on here. A new setting belongs both
         // in this list and in the check, with a value that differs from its start value.
         RBSystemSetting::SetHideRole(true);
         RBSystemSetting::SetHideOtherRole(true);
         RBSystemSetting::SetHideNPC(true);
         RBSystemSetting::SetHideOtherHPBar(true);
         RBSystemSetting::SetHideOtherName(true);
         RBSystemSetting::SetHideWeaponEnhanceEffect(true);
         RBSystemSetting::SetDisableTrailEffect(true);
         // Both volumes start at 100, not at 0, so 5 and 7 are simply two values that differ from
         // it and from each other.
         RBSystemSetting::SetSkillVolume(5);
         RBSystemSetting::SetMusicVolume(7);
         RBSystemSetting::SetHideSkillBullet(true);
         RBSystemSetting::SetHideSkillExplodeEffect(true);
         RBSystemSetting::SetHideSkillBuffEffect(true);
         RBSystemSetting::SetHideSkillCastEffect(true);
       },
       [] {
         return !RBSystemSetting::HideRole() && !RBSystemSetting::HideOtherRole() && !RBSystemSetting::HideNPC() &&
                !RBSystemSetting::HideOtherHPBar() && !RBSystemSetting::HideOtherName() &&
                !RBSystemSetting::HideWeaponEnhanceEffect() && !RBSystemSetting::DisableTrailEffect() &&
                RBSystemSetting::SkillVolume() == 100 && RBSystemSetting::MusicVolume() == 100 &&
                !RBSystemSetting::HideSkillBullet() &&
                !RBSystemSetting::HideSkillExplodeEffect() && !RBSystemSetting::HideSkillBuffEffect() &&
                !RBSystemSetting::HideSkillCastEffect();
       }},
      {"RBAutoFightManager",
       [&] {
         RBAutoFightManager::IsCallingPet = true;
         RBAutoFightManager::IgnoredGoodsPacks.insert(4);
         RBAutoFightManager::DoingAutoSell = true;
         RBAutoFightManager::DoingAutoFireCamp = true;
         RBAutoFightManager::IsAutoFighting = true;
         RBAutoFightManager::TrigerAttackID = 9;
         RBAutoFightManager::IsTriger = true;
         // Restart leaves the stopwatch running, and the check asks IsRunning(), so the reset must
         // stop it and not just set it back to zero.
         RBAutoFightManager::TrigerTime.Restart();
         RBAutoFightManager::BugPostion = 5;
         RBAutoFightManager::ChangeAutoFightTarget(fightTarget);
         // Written after the change of target, so the reset finds 7 here whatever the change of
         // target stores in this field.
         RBAutoFightManager::AutoFightLastTargetHP = 7;
       },
       [] {
         // TrigerAttackID has -1 as its start value, where the other numbers go back to 0. The
         // target is tested with expired(), which is meaningful because the test still owns the
         // sprite.
         return !RBAutoFightManager::IsCallingPet && RBAutoFightManager::IgnoredGoodsPacks.empty() &&
                !RBAutoFightManager::DoingAutoSell && !RBAutoFightManager::DoingAutoFireCamp &&
                !RBAutoFightManager::IsAutoFighting && RBAutoFightManager::TrigerAttackID == -1 &&
                !RBAutoFightManager::IsTriger && !RBAutoFightManager::TrigerTime.IsRunning() &&
                RBAutoFightManager::BugPostion == 0 && RBAutoFightManager::AutoFightLastTarget.expired() &&
                RBAutoFightManager::AutoFightLastSuccessAttackTick == 0 &&
                RBAutoFightManager::AutoFightLastTargetHP == 0;
       }},
      {"AutoPathManager", [] { AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{1}; },
       [] { return !AutoPathManager::Instance()->IsAutoPathing(); }},
      {"HorseToggle",
       [] {
         HorseToggle::LastSeenRiding = HorseToggle::Toggled = true;
         HorseToggle::LastToggleTick = 5;
       },
       [] { return !HorseToggle::LastSeenRiding && !HorseToggle::Toggled && HorseToggle::LastToggleTick == 0; }},
      {"AutoQuest", [] { AutoQuest::Instance()->TaskDbID = 1; },
       [] { return !AutoQuest::Instance()->IsAutoQuesting(); }},
      {"bag, money and portrait managers",
       [] {
         UIBagManager::NewInstance();
         UIMoneyManager::NewInstance();
         UIRoleAvartaManager::NewInstance();
       },
       [] { return !UIBagManager::Instance() && !UIMoneyManager::Instance() && !UIRoleAvartaManager::Instance(); }},
      {"RB_TCPHandler streams",
       [] {
         // The sequence is kept in a static so that it outlasts this lambda, which captures
         // nothing that could hold it. It is still held when the reset runs, so the count of
         // running streams has to reach zero without its holder letting go.
         static engine::Sequence stream;
         stream = RB_TCPHandler::ReceiveRemoveObjects(RemoveObjects());
       },
       [] { return RB_TCPHandler::RunningStreams() == 0; }},
      {"SkillManager",
       [] {
         // LastWaitingTarget is only a weak reference, and the sprite's sole owner is this
         // temporary, so the sprite is gone by the end of the statement. The reference is then
         // expired but not empty, which is the state the check below must be able to tell apart.
         SkillManager::LastWaitingTarget = std::make_shared<GSprite>();
         SkillManager::IsWaitingToUseSkill = true;
       },
       [] {
         // In the first loop this flag alone makes the holder dirty, so the comparison of owners
         // matters only after the reset.
         if (SkillManager::IsWaitingToUseSkill) return false;
         // Emptied, not merely expired: it shares no owner with an empty reference.
         std::weak_ptr<GSprite> none;
         // Two weak references count as equal in ownership when neither orders before the other.
         // An expired one still refers to its old control block and so differs from `none`;
         // expired() would be true for both and could not show that the reset did anything.
         return !SkillManager::LastWaitingTarget.owner_before(none) && !none.owner_before(SkillManager::LastWaitingTarget);
       }},
      {"SkillManager bullets and explosions",
       [] {
         // The check counts entries and does not look into them, so a null bullet and a null key
         // are enough. The reset consequently has to cope with both when it empties these
         // containers.
         SkillManager::bullets[5] = nullptr;
         SkillManager::unkeyedBullets.emplace_back();
         SkillManager::explodeEffects[nullptr] = {};
       },
       [] {
         return SkillManager::bullets.empty() && SkillManager::unkeyedBullets.empty() &&
                SkillManager::explodeEffects.empty();
       }},
      {"SkillManager sounds", [] { SkillManager::playingSounds["hit"] = {}; },
       [] { return SkillManager::playingSounds.empty(); }},
      {"RBLeaderMovingManager",
       [] {
         RBLeaderMovingManager::LeaderMoveToPos = {3, 4};
         RBLeaderMovingManager::LeaderPositiveMoveToPos = {5, 6};
         RBLeaderMovingManager::LastMoveTick = 9;
         // A callable that does nothing still makes Done count as set.
         RBLeaderMovingManager::Done = [] {};
       },
       [] {
         return RBLeaderMovingManager::LeaderMoveToPos == engine::Vector2{} &&
                RBLeaderMovingManager::LeaderPositiveMoveToPos == engine::Vector2{} &&
                RBLeaderMovingManager::LastMoveTick == 0 && !RBLeaderMovingManager::Done;
       }},
      {"shared widgets' single instances",
       [&] {
         // No line here assigns Instance() for the first three widgets; adding them to the scene
         // has to be enough. UISuperToolTip::Current is a plain static reference and is therefore
         // set by hand.
         engine::SceneObject* o = loop.scene().CreateObject("widgets");
         o->AddComponent<RBUIResourceManager>();
         o->AddComponent<UIHintItemManager>();
         o->AddComponent<UIBottomTextManager>();
         UISuperToolTip::Current = o->AddComponent<UISuperToolTip>();
       },
       [] {
         return !RBUIResourceManager::Instance() && !UIHintItemManager::Instance() &&
                !UIBottomTextManager::Instance() && !UISuperToolTip::Current;
       }},
      {"RBVoiceChatManager", [] { RBVoiceChatManager::VoiceChatCount = 3; },
       [] { return RBVoiceChatManager::VoiceChatCount == 0; }},
      {"UITeamFrame", [] { UITeamFrame::ListAskingToJoinTeam[7].set_roleid(7); },
       [] { return UITeamFrame::ListAskingToJoinTeam.empty(); }},
      {"VoiceAudioManager",
       [] { VoiceAudioManager::clipPool.push_back(engine::SoundClip::Create("clip", 4, 1, 44100)); },
       [] { return VoiceAudioManager::clipPool.empty(); }},
      {"UIChat history",
       [] {
         // The role is entered first and the line added afterwards, so the line in channel 5 is
         // what the reset finds in the history.
         UIChat::EnterWithRole(7);
         SpriteChat line;
         line.set_channel(5);
         UIChat::AddMessageWithoutNotify(line);
       },
       [] {
         // Every stored channel keeps an empty queue.
         bool empty = UIChat::chatListData.size() == 11;
         // One queue with a line in it is enough to turn the result false for good. Dropping the
         // whole map in the reset would fail too, since the size would then be 0 and not 11.
         for (const auto& [channel, queue] : UIChat::chatListData) empty = empty && queue.empty();
         return empty;
       }},
      {"Input",
       [] {
         // The press is never released, so the reset has to clear a pointer that is still down at
         // (4, 5), together with its position.
         engine::Input::PointerDown({4, 5});
         engine::Input::BeginFrame();
       },
       [] { return !engine::Input::GetPointerDown() && !engine::Input::GetPointer() &&
                   engine::Input::pointerPosition() == engine::Vector2{}; }},
      {"RBAutoAttackSetting",
       [] {
         RoleData role;
         role.set_autosettings("1|2|3");
         RBAutoAttackSetting::SetAutoConfig(role);
         RBAutoAttackSetting::IsTrainMode = true;
         // In protobuf a mutable_ accessor creates the sub-message when it is absent, and has_
         // then reports it as present. The check uses has_, so the reset must remove both
         // sub-messages; setting their fields back to false would not be enough.
         RBAutoAttackSetting::AutoConfig.mutable_autotrainconfig()->set_islowhpselect(true);
         RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_iselementalselect(true);
         RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_islowhpselect(true);
         RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_autoaccect(true);
       },
       [] {
         const auto& config = RBAutoAttackSetting::AutoConfig;
         return RBAutoAttackSetting::SkillAutoTrain.empty() && RBAutoAttackSetting::SkillAutoPK.empty() &&
                !RBAutoAttackSetting::IsTrainMode &&
                !config.has_autotrainconfig() && !config.has_autopkconfig();
       }},
  };

  // The holders must all be dirty before the single reset, so this loop may not be merged with the
  // last one. A reset inside it would test each holder alone and miss any trouble between them.
  for (const Holder& h : holders) {
    h.dirty();
    // Guards against an entry that tests nothing because its dirty value equals the start value.
    // For an entry with several fields it shows only that at least one of them differs, so each
    // field added needs a value chosen with care. EXPECT lets the remaining holders run after a
    // failure.
    EXPECT_FALSE(h.clean()) << h.name << " was not dirtied";
  }
  ResetGameState();
  // The predicates are unchanged from the first loop, so a holder named here was seen dirty before
  // and was not restored by the reset.
  for (const Holder& h : holders) EXPECT_TRUE(h.clean()) << h.name;
}

}  // namespace
}  // namespace game
