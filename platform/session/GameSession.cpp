/*
 * Starts and ends one game. The constructor turns the options into engine services, builds the
 * engine, then adds what depends on it: log output, preferences, the asset index, the world and
 * the online settings. Loading the first scene comes last, when all of that is in place. The
 * destructor takes the scene and the world down while the engine still exists.
 */
#include "platform/session/GameSession.h"

#include <unistd.h>

#include <cstdlib>

#include "core/StoredPreferences.h"
#include "core/Version.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/net/FetchHttpClient.h"
#else
#include "engine/net/curl/CurlHttpClient.h"
#endif
#include "engine/store/core/DataDirectory.h"
#include "engine/store/sqlite/SqlitePreferenceStore.h"
#include "online/Config.h"
#include "online/GlobalErrorHandler.h"
#include "ui/GameScenes.h"

namespace vf {

namespace {

#ifdef NDEBUG
constexpr bool DevelopmentBuild = false;
#else
constexpr bool DevelopmentBuild = true;
#endif

OnlineSettings OnlineSettingsOf(const SessionOptions& options) {
    OnlineSettings settings;
    settings.serverBaseUrl = options.serverUrl.value_or(VF_SERVER_URL);
    // The option wins even when it holds an empty text; the environment variable counts only when
    // it is not empty, and the build's default comes last.
    if (options.signingText) {
        settings.signingText = *options.signingText;
    } else if (const char* env = std::getenv(GameSession::SigningTextVariable); env && *env) {
        settings.signingText = env;
    } else {
        settings.signingText = VF_SIGNING_TEXT;
    }
    return settings;
}

// The platform's client when none was given: libcurl with the certificate to trust, or in the
// page the browser's fetch, which trusts what the browser trusts.
std::unique_ptr<engine::HttpClient> PlatformHttpClient(const SessionOptions& options) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(options);
    return std::make_unique<web::FetchHttpClient>();
#else
    return std::make_unique<engine::CurlHttpClient>(options.serverCa.value_or(VF_SERVER_CA));
#endif
}

}  // namespace

std::filesystem::path GameSession::DefaultAssetDirectory() {
    if (const char* env = std::getenv("VELLUMFALL_ASSETS"); env && *env) {
        return env;
    }
    std::error_code error;
    // The error_code overload reports failure without throwing; the fallback is then relative to
    // the working directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "assets";
    }
    // Two levels up from the executable: /opt/game/bin/play gives /opt/game/assets.
    return exe.parent_path().parent_path() / "assets";
}

GameSession::GameSession(SessionOptions options) {
    const auto dataDir = engine::ResolveDataDirectory(options.dataDirectory);
    engine::EngineServices services;
    // One number feeds both the run seed and the clock, so a run can be repeated. A negative seed
    // wraps in the unsigned cast: -1 becomes the largest 64-bit value.
    if (options.seed) {
        services.runSeed = static_cast<std::uint64_t>(*options.seed);
        services.time = std::make_unique<engine::FixedTimeSource>(*options.seed);
    } else {
        services.time = std::make_unique<engine::SystemTimeSource>();
    }
    services.audio = std::move(options.audio);
    services.http = options.http ? std::move(options.http) : PlatformHttpClient(options);
    services.dataDirectory = dataDir;
    // The services are moved away here, so later steps use the local dataDir.
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    engine_->GetLog().AddListener(engine::StderrLogListener(options.printFrom));
    // The store reports through the engine's log, so it is made once that log exists.
    auto preferences = std::make_unique<engine::SqlitePreferenceStore>(dataDir / "preferences.db",
                                                                       engine_->GetLog());
    // Copied out now, because the store is handed to the engine on the next line.
    preferencesNotice_ = preferences->Notice();
    engine_->SetPreferences(std::move(preferences));

    const auto assets = options.assetDirectory.value_or(DefaultAssetDirectory());
    std::string error;
    // A missing index is only a warning, and the session starts regardless.
    if (!engine_->Assets().LoadIndex(assets / "index.tsv", &error)) {
        engine_->GetLog().Warning("No asset index (" + error +
                                  "); pictures and sounds will be missing.");
    }

    ApplyStoredTextSize(*engine_);
    engine_->SetScreen(options.screen);
    engine_->SetCanQuit(options.canQuit);
    world_ = std::make_unique<World>(*engine_);
    Config::Apply(OnlineSettingsOf(options));
    SetDevelopmentEnvironment(DevelopmentBuild);
    GlobalErrorHandler::SetupExceptionHandling();
    // Scenes are registered before the first one is loaded from among them.
    RegisterGameScenes(engine_->Scenes());
    engine_->Scenes().Load(FirstScene);
}

GameSession::~GameSession() {
    // The scene goes first, while the world and engine are still there. The world was built on the
    // engine, which is destroyed after this body as a member.
    engine_->Scenes().Unload();
    world_.reset();
}

}  // namespace vf
