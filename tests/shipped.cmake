# The shipped game carries no test plumbing: the window tests' input feed is
# built into velmora-fed only, so no run of velmora can be fed from a file
# and stored as live play. velmora-fed must show the name the check looks
# for, or the check proves nothing.
add_test(NAME ShippedGameHasNoInputFeed
  COMMAND ${CMAKE_COMMAND} -DSHIPPED=$<TARGET_FILE:velmora> -DFED=$<TARGET_FILE:velmora-fed>
          -P ${CMAKE_CURRENT_LIST_DIR}/shipped/NoInputFeed.cmake)
