# The windowed tests a second time on OpenGL ES 3.0, as phones draw
# (TOOP_GL=es; docs/rendering.md), named "es:" and the test's name. These are
# the tests that draw: every screenshot check and the game's windowed runs.
# Left out: the hidden-window test (it waits out seconds of the window's life,
# not of the drawing) and GLPaths, which draws on both itself.
set(TOOP_ES_ENGINE_TESTS "RenderGLTest.*")
set(TOOP_ES_GAME_TESTS
  "WindowedRun.RunsScriptedFramesAndQuitsCleanly:MainMenuWindowed.*:SplashRun.AWindowedRun*"
  ":CupScreenshot.*:Shots.*:UIScreenshot.*:ArtScreenshotTest.*:TrainingScreenshot.*:Sizes/SquadScreenshots.*")
string(JOIN "" TOOP_ES_GAME_TESTS ${TOOP_ES_GAME_TESTS})

gtest_discover_tests(engine_tests TEST_PREFIX "es:" TEST_FILTER "${TOOP_ES_ENGINE_TESTS}"
  DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 ENVIRONMENT_MODIFICATION "TOOP_GL=set:es")
gtest_discover_tests(toop_tests TEST_PREFIX "es:" TEST_FILTER "${TOOP_ES_GAME_TESTS}"
  DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600
  ENVIRONMENT "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config" ENVIRONMENT_MODIFICATION "TOOP_GL=set:es")
