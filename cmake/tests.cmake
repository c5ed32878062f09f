# One test program for each folder of tests/, one ctest case for each journey, and the benchmarks.
enable_testing()
include(GoogleTest)

zandrel_library(test_support DIRS tests/support LINKS driver GTest::gtest GTest::gmock)
target_precompile_headers(test_support PRIVATE <gtest/gtest.h>)

file(GLOB_RECURSE testSources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*.cpp)
list(TRANSFORM testSources REPLACE "/.*" "" OUTPUT_VARIABLE testFolders)
list(REMOVE_DUPLICATES testFolders)
list(REMOVE_ITEM testFolders scenes support)

foreach(folder IN LISTS testFolders)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
  set(program ${folder}-tests)
  add_executable(${program} ${sources})
  # Each main is test_main.cpp, which can run the tests in several processes (`--jobs N`): the engine's takes it
  # alone, as the rest of test_support stands on the game.
  if(folder STREQUAL "engine")
    target_sources(${program} PRIVATE tests/support/test_main.cpp)
    target_link_libraries(${program} PRIVATE engine GTest::gmock)
    target_precompile_headers(${program} PRIVATE ${ZANDREL_STANDARD_HEADERS} <gtest/gtest.h>)
  else()
    target_link_libraries(${program} PRIVATE ${ZANDREL_LINKED_GAME} test_support GTest::gmock)
    target_precompile_headers(${program} REUSE_FROM test_support)
  endif()
  add_dependencies(${program} content)
  # A case still running after an hour has hung: a guard, not a budget. Under the sanitizers, on a machine loaded at
  # twice its cores, the sweep's longest groups run for well over ten minutes.
  gtest_discover_tests(${program} TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES TIMEOUT 3600)
  # The doc offers `--jobs` for every program: with no test selected, each shard ends at once.
  add_test(NAME ${folder}.jobs COMMAND ${program} --jobs 2 --gtest_filter=-*)
  set_tests_properties(${folder}.jobs PROPERTIES PASS_REGULAR_EXPRESSION "2 processes side by side: all passed")
endforeach()

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/journeys ${CMAKE_BINARY_DIR}/journeys SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/soak/corpus ${CMAKE_BINARY_DIR}/soak-corpus SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/engine/pictures ${CMAKE_BINARY_DIR}/test-pictures SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/ui/filled_labels.tsv ${CMAKE_BINARY_DIR}/filled-labels.tsv SYMBOLIC)
file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.drive)
foreach(script IN LISTS journeys)
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME journey.${name} COMMAND zandrel-drive --shots ${CMAKE_BINARY_DIR}/shots/${name} ${script})
  set_tests_properties(journey.${name} PROPERTIES TIMEOUT 900)
endforeach()
# journey.NAME.VARIANT plays NAME with the driver's further arguments; a variant that the turns below made already is
# not made again.
function(add_journey_variant name variant)
  if(TEST journey.${name}.${variant})
    return()
  endif()
  add_test(NAME journey.${name}.${variant}
           COMMAND zandrel-drive ${ARGN} --shots ${CMAKE_BINARY_DIR}/shots/${name}.${variant}
                   ${CMAKE_SOURCE_DIR}/tests/journeys/${name}.drive)
  set_tests_properties(journey.${name}.${variant} PROPERTIES TIMEOUT 900)
endfunction()
# The main road in the languages whose lines wrap, break and measure least like English.
set(mainRoad first-run battle chest deck)
foreach(language IN ITEMS th ja vi)
  foreach(name IN LISTS mainRoad)
    add_journey_variant(${name} ${language} --language ${language})
  endforeach()
endforeach()
# Journeys that name their second language below, or that pick Malay, which no device's language gives, on the
# language panel, so that the turns of the others stay as they were.
set(ownLanguages kept-records skin-ways unwritable-folder malay)
# Every other journey once in another language, taking them in turn, so that no text a journey reads is English alone.
set(otherLanguages th ja vi zh-TW)
list(LENGTH otherLanguages languageCount)
set(turn 0)
foreach(script IN LISTS journeys)
  get_filename_component(name ${script} NAME_WE)
  if(name IN_LIST mainRoad OR name IN_LIST ownLanguages)
    continue()
  endif()
  # A journey that turns to Japanese itself is played from another language.
  file(STRINGS ${script} picksJapanese REGEX "^tap Japanese$")
  math(EXPR index "${turn} % ${languageCount}")
  list(GET otherLanguages ${index} language)
  if(picksJapanese AND language STREQUAL "ja")
    math(EXPR turn "${turn} + 1")
    math(EXPR index "${turn} % ${languageCount}")
    list(GET otherLanguages ${index} language)
  endif()
  add_journey_variant(${name} ${language} --language ${language})
  math(EXPR turn "${turn} + 1")
endforeach()
# And in a wide window and on a tall phone.
foreach(screen IN ITEMS 1600x900 720x1600)
  foreach(name IN ITEMS lobby battle)
    add_journey_variant(${name} ${screen} --screen ${screen})
  endforeach()
endforeach()
# The lobby's screens that tell the player most, in a window of the laptop's shape as well as the phone's.
foreach(name IN ITEMS country-event event-battle event-store friends guild guild-roles guild-signs guild-war
                      guild-war-outage guild-war-season live-event lotteries offers runes season-pass skin-store store
                      store-recovery top-ups guild-chat kept-records
                      skin-ways)
  add_journey_variant(${name} 1280x720 --screen 1280x720)
endforeach()
# Second languages named for a screen: the top-up tip in Vietnamese, the guild war's arcane and its question in
# Japanese, and those of the journeys above that keep out of the turns; a folder that can't be written, in Thai.
add_journey_variant(top-ups vi --language vi)
add_journey_variant(guild-war ja --language ja)
add_journey_variant(kept-records vi --language vi)
add_journey_variant(skin-ways ja --language ja)
add_journey_variant(unwritable-folder th --language th)
# Malay, picked before the run, and Indonesian, whose words run longest and read most alike, on the screens where they
# ran out of their plates or read as each other's.
foreach(name IN ITEMS first-run rewards runes replay offers identity unwritable-folder)
  add_journey_variant(${name} ms --language ms)
endforeach()
foreach(name IN ITEMS country-event guild-war-season identity)
  add_journey_variant(${name} id --language id)
endforeach()

# Every journey once more with the phone nine and a half hours behind UTC, on the day before the server's, so that a
# time that the game shows in the phone's zone where the server's holds, or the other way round, fails: each of its
# shots reads as the journey's own run's. A read of what rightly shows the phone's zone, as the guild chat's day rows
# and the event packs' ends, is marked `phone utc` in its journey, must read otherwise there, and is left out of that.
foreach(script IN LISTS journeys)
  get_filename_component(name ${script} NAME_WE)
  add_journey_variant(${name} zone --zone -9.5 --alike ${CMAKE_BINARY_DIR}/shots/${name})
  set_property(TEST journey.${name} APPEND PROPERTY FIXTURES_SETUP journey.${name})
  set_property(TEST journey.${name}.zone APPEND PROPERTY FIXTURES_REQUIRED journey.${name})
endforeach()

# A data folder played again: its server comes up at an address of its own and serves the pictures the lobby shows.
set(keptFolder ${CMAKE_BINARY_DIR}/kept-folder)
set(keptRun $<TARGET_FILE:zandrel-drive> --data-dir ${keptFolder}/data --shots ${keptFolder}/shots
            ${CMAKE_SOURCE_DIR}/tests/journeys/kept-folder/lobby.drive)
add_test(NAME journey.kept-folder.twice
         COMMAND bash -c "rm -rf \"$1\" && \"\${@:2}\" && \"\${@:2}\"" - ${keptFolder} ${keptRun})
set_tests_properties(journey.kept-folder.twice PROPERTIES TIMEOUT 900)

# A seed of the long form, asked for without it, as the testing doc's command to see one again is, says why no test ran.
add_test(NAME soak.long-seed-without-long-form
         COMMAND ${CMAKE_COMMAND} -E env --unset=ZANDREL_LONG_SOAK $<TARGET_FILE:soak-tests>
                 --gtest_filter=Seeds/RandomTapsTest.*/17)
set_tests_properties(soak.long-seed-without-long-form PROPERTIES PASS_REGULAR_EXPRESSION "set ZANDREL_LONG_SOAK=1")

# The driver's help says what `--language` gives, as the test scene in a window shows it.
add_test(NAME driver.language-help COMMAND zandrel-drive --help)
set_tests_properties(driver.language-help PROPERTIES PASS_REGULAR_EXPRESSION "any other, as none, gives English"
                                                     FAIL_REGULAR_EXPRESSION "picks Malay")

# Its test of two games on one folder starts the game's own program as the second.
add_dependencies(app-tests zandrel)

add_test(NAME game.needs-its-key
         COMMAND ${CMAKE_COMMAND} -E env --unset=ZANDREL_DES_KEY $<TARGET_FILE:zandrel> --headless 1)
set_tests_properties(game.needs-its-key PROPERTIES PASS_REGULAR_EXPRESSION "^Set ZANDREL_DES_KEY [^\n]*\n$")

# ./play with a game that is killed, or sent a SIGTERM, leaves its server running for the next, which ends it; a second
# game on the same folder leaves the first's server alone, and so does one started at the same time; a server left
# running on another folder is named. Each listens where ./play's server does, so one at a time.
foreach(case IN ITEMS killed-game second-game other-folder together)
  add_test(NAME play.${case} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/play/play_test.sh ${case} $<TARGET_FILE_DIR:zandrel>)
  set_tests_properties(play.${case} PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK local-server-port TIMEOUT 300)
endforeach()

file(GLOB_RECURSE benchSources CONFIGURE_DEPENDS bench/*.cpp)
if(benchSources)
  add_executable(zandrel-bench ${benchSources})
  target_link_libraries(zandrel-bench PRIVATE ${ZANDREL_LINKED_GAME} benchmark::benchmark)
  add_dependencies(zandrel-bench content zandrel zandrel-drive)
endif()

# Every script that the docs show is played, so that none goes stale.
add_test(NAME docs.scripts COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/docs/doc_scripts_test.py)
set_tests_properties(docs.scripts PROPERTIES ENVIRONMENT "ZANDREL_DRIVE=$<TARGET_FILE:zandrel-drive>" TIMEOUT 3600)

# The README's pictures still show what the journeys that take their shots show, once those journeys have run: the
# table of scripts/readme-pictures names them.
file(STRINGS scripts/readme-pictures readmePictures REGEX "^[a-z]+ [0-9]+ [a-z0-9-]+ ")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scripts/readme-pictures)
foreach(picture IN LISTS readmePictures)
  string(REPLACE " " ";" fields "${picture}")
  list(SUBLIST fields 3 -1 folders)
  foreach(folder IN LISTS folders)
    if(NOT TEST journey.${folder})
      message(FATAL_ERROR "scripts/readme-pictures names journey.${folder}, which no journey is")
    endif()
    set_property(TEST journey.${folder} APPEND PROPERTY FIXTURES_SETUP readme-shots)
  endforeach()
endforeach()
add_test(NAME docs.screens COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/readme-pictures --check ${CMAKE_BINARY_DIR}/shots)
set_tests_properties(docs.screens PROPERTIES FIXTURES_REQUIRED readme-shots
                     ENVIRONMENT "ZANDREL_PICTURES=$<TARGET_FILE:zandrel-pictures>")

# ./check runs as many tests side by side as the memory available holds.
add_test(NAME scripts.test-jobs COMMAND bash ${CMAKE_SOURCE_DIR}/tests/scripts/test_jobs_test.sh)

# The share that scripts/plant gives is of what CI would meet.
add_test(NAME scripts.plant COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/scripts/plant_test.py)
