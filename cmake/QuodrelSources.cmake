# Source layout rules shared by the build.
#
# src/<folder>/ holds one subsystem. Every file there builds into quodrel_core,
# except widget files, which build into quodrel_ui. A widget file is named so that
# this is visible: its base name ends in one of QUODREL_UI_SUFFIXES
# (main_window.cpp, corner_count_dialog.cpp, drawing_view.cpp, ...).

set(QUODREL_FOLDERS platform geometry workspace settings cutting shapes files print production art)
set(QUODREL_UI_SUFFIXES _dialog _window _view _widget _ribbon _panel _page)

function(quodrel_is_ui_file path out)
  get_filename_component(base "${path}" NAME_WE)
  set(result FALSE)
  foreach(suffix ${QUODREL_UI_SUFFIXES})
    if(base MATCHES "${suffix}$")
      set(result TRUE)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(quodrel_collect_sources core_out ui_out)
  set(core "")
  set(ui "")
  foreach(folder ${QUODREL_FOLDERS})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    foreach(f ${files})
      quodrel_is_ui_file("${f}" is_ui)
      if(is_ui)
        list(APPEND ui "${f}")
      else()
        list(APPEND core "${f}")
      endif()
    endforeach()
  endforeach()
  set(${core_out} ${core} PARENT_SCOPE)
  set(${ui_out} ${ui} PARENT_SCOPE)
endfunction()

function(quodrel_assert_no_widgets target)
  foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libs ${target} ${prop})
    if(libs)
      foreach(lib ${libs})
        if(lib MATCHES "Widgets|PrintSupport|OpenGLWidgets")
          message(FATAL_ERROR "${target} must not link ${lib}: the core library has no widgets")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
