# cmake -DNPM=<npm> -DPACKAGE_DIR=<folder with package-lock.json> -P EnsureNpmPackages.cmake
# Installs a folder's npm packages from its lock file when they are missing
# (a fresh clone); scripts/setup.sh keeps an existing installation current.
if(NOT EXISTS "${PACKAGE_DIR}/node_modules/.package-lock.json")
    message(STATUS "${PACKAGE_DIR}: installing the npm packages (npm ci)")
    execute_process(COMMAND "${NPM}" ci --no-audit --no-fund
        WORKING_DIRECTORY "${PACKAGE_DIR}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PACKAGE_DIR}: npm ci failed (${result})")
    endif()
endif()
