# tst_language and tst_setting put and remove translation files and the
# manual beside their own executable, so each runs from a folder of its own.
foreach(private_test tst_language tst_setting)
    if(TARGET ${private_test})
        set_target_properties(${private_test} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/private/${private_test})
    endif()
endforeach()
if(TARGET tst_language AND TARGET translations)
    add_dependencies(tst_language translations)
endif()
if(TARGET tst_setting AND TARGET manual)
    add_dependencies(tst_setting manual)
endif()

# Writes camera pictures, videos and bitmaps for tests and benchmarks.
add_library(velk_fixtures STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/fixturewriter.h ${CMAKE_CURRENT_SOURCE_DIR}/fixturewriter.cpp)
target_include_directories(velk_fixtures PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(velk_fixtures PUBLIC Qt5::Gui velk_opencv)

target_link_libraries(tst_camerafilereader PRIVATE velk_fixtures)
target_link_libraries(tst_thermalinspect PRIVATE velk_fixtures)
target_link_libraries(tst_analysishost PRIVATE velk_fixtures)
target_link_libraries(tst_imageanalysis PRIVATE velk_fixtures)

# The archive page tests write camera pictures.
foreach(archive_test tst_camerascan tst_imagesys tst_thumbnaillist tst_detailspanel tst_desktopconventions)
    if(TARGET ${archive_test})
        target_link_libraries(${archive_test} PRIVATE velk_fixtures)
    endif()
endforeach()

# The file operation tests write camera pictures too.
foreach(fileops_test tst_fileoperations tst_pastefaults)
    if(TARGET ${fileops_test})
        target_link_libraries(${fileops_test} PRIVATE velk_fixtures)
    endif()
endforeach()

target_link_libraries(tst_picturestate PRIVATE velk_fixtures)
target_link_libraries(tst_picturedocument PRIVATE velk_fixtures)
target_link_libraries(tst_analysispage PRIVATE velk_fixtures)
# Camera volumes on real file systems; they write camera pictures too.
if(TARGET tst_realvolumes)
    target_link_libraries(tst_realvolumes PRIVATE velk_fixtures)
endif()

# Reports and exports: camera pictures in, PDF, ODT and xlsx read back.
if(TARGET tst_reports)
    target_link_libraries(tst_reports PRIVATE velk_fixtures)
    add_dependencies(tst_reports thermal-inspect)
endif()
if(TARGET tst_batchexport)
    target_link_libraries(tst_batchexport PRIVATE velk_fixtures)
endif()
if(TARGET tst_fileoperationsclass)
    target_link_libraries(tst_fileoperationsclass PRIVATE velk_fixtures)
endif()

# Windows: the data the tests and tools import from the program's library
# is marked, and the Windows-only code at least compiles (MinGW-w64,
# syntax only; see the README).
add_test(NAME windows_data_exports COMMAND ${CMAKE_SOURCE_DIR}/tools/check-data-exports.sh)
# The posix thread model has std::mutex and friends, which OpenCV's headers use.
find_program(VELK_MINGW_POSIX_CXX NAMES x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++)
if(VELK_MINGW_POSIX_CXX)
    get_target_property(VELK_QMAKE_FOR_HEADERS Qt5::qmake IMPORTED_LOCATION)
    execute_process(COMMAND ${VELK_QMAKE_FOR_HEADERS} -query QT_INSTALL_HEADERS
        OUTPUT_VARIABLE VELK_QT_HEADERS OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    add_test(NAME windows_syntax
        COMMAND ${CMAKE_SOURCE_DIR}/tools/windows-syntax-check.sh ${VELK_MINGW_POSIX_CXX}
                ${VELK_QT_HEADERS} ${CMAKE_BINARY_DIR}/VELKCore_autogen/include
                "$<TARGET_PROPERTY:velk_opencv,INTERFACE_INCLUDE_DIRECTORIES>")
    set_tests_properties(windows_syntax PROPERTIES TIMEOUT 300)
else()
    message(STATUS "x86_64-w64-mingw32-g++ not found: the Windows syntax check is left out")
endif()

# The desktop entry, the AppStream metainfo and the install layout.
add_test(NAME desktop_files COMMAND ${CMAKE_SOURCE_DIR}/tools/check-desktop-files.sh ${CMAKE_BINARY_DIR})
set_tests_properties(desktop_files PROPERTIES TIMEOUT 300)

# The manual: contents, one chapter per language with its screenshots.
find_program(VELK_PDFTOTEXT pdftotext)
if(VELK_PDFTOTEXT AND TARGET manual)
    add_test(NAME manual_pdf
        COMMAND ${CMAKE_SOURCE_DIR}/tools/check-manual.sh "${CMAKE_BINARY_DIR}/bin/Software Manuals.pdf")
endif()

# The fit of the analysis page is checked in every language.
target_link_libraries(tst_analysisfit PRIVATE velk_fixtures)
if(TARGET translations)
    add_dependencies(tst_analysisfit translations)
endif()

# Every number field of the pages, typed into in English and German.
if(TARGET tst_numberfields)
    target_link_libraries(tst_numberfields PRIVATE velk_fixtures)
    if(TARGET translations)
        add_dependencies(tst_numberfields translations)
    endif()
endif()

# The main window's fit to a 1366 x 768 screen, on every page and language;
# once more under a real X server (Xvfb) where one can start.
target_link_libraries(tst_windowfit PRIVATE velk_fixtures)
if(TARGET translations)
    add_dependencies(tst_windowfit translations)
endif()
add_test(NAME tst_windowfit_xcb
    COMMAND ${CMAKE_SOURCE_DIR}/tools/run-under-xvfb.sh $<TARGET_FILE:tst_windowfit>)
# Qt's GLX integration would load the machine's GL driver (Mesa's
# swrast_dri.so leaks at exit, where no suppression can name it); the
# widgets draw without GL.
set_tests_properties(tst_windowfit_xcb PROPERTIES
    ENVIRONMENT "VELK_BUILD_DIR=${CMAKE_BINARY_DIR};QT_XCB_GL_INTEGRATION=none" TIMEOUT 300 SKIP_RETURN_CODE 77)

# The archive list's own classes, without the page.
foreach(list_test tst_folderlisting tst_thumbnailcache tst_staletemporaryfiles tst_cutjournal)
    if(TARGET ${list_test})
        target_link_libraries(${list_test} PRIVATE velk_fixtures)
    endif()
endforeach()

# Live snapshots and recordings, read back with OpenCV.
if(TARGET tst_livecapture)
    target_link_libraries(tst_livecapture PRIVATE velk_fixtures)
endif()
# The video player writes its test videos with OpenCV.
if(TARGET tst_videoview)
    target_link_libraries(tst_videoview PRIVATE velk_fixtures)
endif()
if(TARGET tst_photooverlay)
    target_link_libraries(tst_photooverlay PRIVATE velk_fixtures)
endif()
if(TARGET tst_recordingdetails)
    target_link_libraries(tst_recordingdetails PRIVATE velk_fixtures)
endif()
# The asset history runs thermal-inspect --trend too.
if(TARGET tst_assethistory)
    target_link_libraries(tst_assethistory PRIVATE velk_fixtures)
    add_dependencies(tst_assethistory thermal-inspect)
endif()
# Radiometry: camera pictures for the page and the command line.
if(TARGET tst_radiometry)
    target_link_libraries(tst_radiometry PRIVATE velk_fixtures)
    add_dependencies(tst_radiometry thermal-inspect)
endif()
# Differences, severity, building checks and the finding of a picture.
foreach(finding_test tst_findingcli tst_findings tst_findingpage)
    if(TARGET ${finding_test})
        target_link_libraries(${finding_test} PRIVATE velk_fixtures)
    endif()
endforeach()
if(TARGET tst_findingcli)
    add_dependencies(tst_findingcli thermal-inspect)
endif()
