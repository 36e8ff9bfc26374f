# cmake -DNPM=<npm> -DPLAYER_DIR=<player folder> -P ensurepackages.cmake
# Installs the player's packages from the lock file when they are missing
# (a fresh clone); scripts/setup.sh keeps an existing installation current.
if(NOT EXISTS "${PLAYER_DIR}/node_modules/.package-lock.json")
    message(STATUS "player: installing the npm packages (npm ci)")
    execute_process(COMMAND "${NPM}" ci --no-audit --no-fund
        WORKING_DIRECTORY "${PLAYER_DIR}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "player: npm ci failed (${result})")
    endif()
endif()
