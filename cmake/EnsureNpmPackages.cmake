# cmake -DNPM=<npm> -DPACKAGE_DIR=<folder with package-lock.json> -P EnsureNpmPackages.cmake
# Installs a folder's npm packages from its lock file when they are missing
# (a fresh clone) or older than the lock file (a pulled change of packages).
set(installed "${PACKAGE_DIR}/node_modules/.package-lock.json")
if(NOT EXISTS "${installed}" OR "${PACKAGE_DIR}/package-lock.json" IS_NEWER_THAN "${installed}")
    message(STATUS "${PACKAGE_DIR}: installing the npm packages (npm ci)")
    execute_process(COMMAND "${NPM}" ci --no-audit --no-fund
        WORKING_DIRECTORY "${PACKAGE_DIR}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${PACKAGE_DIR}: npm ci failed (${result})")
    endif()
endif()
