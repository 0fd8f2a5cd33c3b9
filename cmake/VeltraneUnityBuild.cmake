# Unity builds (-DCMAKE_UNITY_BUILD=ON): every target's sources are compiled in batches of
# CMAKE_UNITY_BUILD_BATCH_SIZE files, each batch from one folder, so that a file added or moved
# changes only the batches of its own folder. The shared headers take most of a batch's time, so the
# batches are large.
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE OR CMAKE_UNITY_BUILD_BATCH_SIZE LESS 1)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# Files compiled on their own, relative to the top folder: their file-local names (anonymous
# namespaces, static functions) clash with those of another file in their folder, a namespace they
# open for the whole file (the GD&T engine's, the remote view's) would hide names in the next, they
# include the bridge program's resource ids, which reuse names of the program's, or gcc 12 warns
# falsely of an overflow once it inlines a neighbour's function into them (a circle's placement set
# through Blob::SetTransform), or they were added to a folder whose batches would otherwise shift.
set(veltrane_unity_excluded
    app/tests/AboutBoxTest.cpp
    app/tests/RemoteViewTest.cpp
    bench/clouds_bench.cpp
    bench/gdtengine_bench.cpp
    bench/zone_peer_bench.cpp
    controls/tests/BranchFolderCommandsTest.cpp
    controls/tests/CollectionFolderCommandsTest.cpp
    controls/tests/InstrumentControlBarTest.cpp
    controls/tests/SplitterBarTest.cpp
    document/database/CollectionArrayBroadcasts.cpp
    document/database/CollectionFolderCommands.cpp
    document/tests/constructions/LinesFromObjectsTest.cpp
    document/tests/database/FindByNameTest.cpp
    document/tests/database/ItemListsTest.cpp
    document/tests/database/NameServicesTest.cpp
    document/tests/database/UniqueNamesTest.cpp
    document/tests/surfaces/SurfacesFromPicksTest.cpp
    gdt/tests/ConcentricityCheckTest.cpp
    gdt/tests/FormCheckTest.cpp
    gdt/tests/OrientationCheckTest.cpp
    gdt/tests/SymbolFontGlyphsTest.cpp
    gdt/tests/TruePositionCheckTest.cpp
    gdtengine/features/CylinderFeature.cpp
    gdtengine/features/PlaneFeature.cpp
    gdtengine/tests/PositionEvaluationTest.cpp
    gdtengine/tests/ProfileZonesTest.cpp
    gui/QtUiHost.cpp
    gui/Renderer.cpp
    instruments/tests/SurveylinkBridgeTest.cpp
    instruments/tests/SurveylinkDialogTest.cpp
    objects/Circle.cpp
    objects/PictureFile.cpp
    objects/tests/BlobTreeCommandsTest.cpp
    olmarek/tests/RemoteViewWireTest.cpp
    olmarek/tests/UiClassLibraryTest.cpp
    platform/gdi/PrivateFonts.cpp
    platform/ui/CTreeCtrl.cpp
    view/render/items/CameraXYZNetworkDeviceDraw.cpp
    view/selection/ObjectTreePick.cpp
    view/tests/ArmRobotViewTest.cpp
    view/tests/CameraNetworkDrawTest.cpp
    view/tests/FrameDrawTest.cpp
    view/tests/PointGroupFrameTest.cpp
    view/tests/SceneFontOutlineTest.cpp
    view/tests/ViewCaptureTest.cpp)

# Puts the sources of one target into batches by folder.
function(veltrane_unity_batches_of target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_folder ${target} SOURCE_DIR)
  list(SORT sources)
  set(folder)
  foreach(source ${sources})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${target_folder})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST veltrane_unity_excluded)
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    get_filename_component(source_folder ${relative} DIRECTORY)
    if(NOT source_folder STREQUAL folder)
      set(folder ${source_folder})
      set(index 0)
    endif()
    math(EXPR batch "${index} / ${CMAKE_UNITY_BUILD_BATCH_SIZE}")
    math(EXPR index "${index} + 1")
    string(MAKE_C_IDENTIFIER "${folder}_${batch}" group)
    set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

# Batches the sources of every target of the build; called once all targets are defined.
function(veltrane_unity_batches)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  foreach(excluded ${veltrane_unity_excluded})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${excluded})
      message(WARNING "Excluded from unity batches but not found: ${excluded}")
    endif()
  endforeach()
  veltrane_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(unity ${target} UNITY_BUILD)
    if(unity AND NOT type MATCHES "INTERFACE_LIBRARY|UTILITY")
      veltrane_unity_batches_of(${target})
    endif()
  endforeach()
endfunction()
