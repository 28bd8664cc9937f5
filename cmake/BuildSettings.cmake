# The defaults name this machine and example ids: nobody's real service.
set(QUILL_PUZZLE_HOST "http://127.0.0.1:8238" CACHE STRING "Base address of the puzzle host")
set(QUILL_SCORE_HOST "http://127.0.0.1:8238" CACHE STRING "Base address of the score host")
set(QUILL_GAME_ID 238 CACHE STRING "The game's number on the score host")
set(QUILL_ADVERT_KEY "0123abcd" CACHE STRING "The advert service's application key")
set(QUILL_AMAZON 0 CACHE STRING "The store to rate the game in: 0 Google Play, otherwise Amazon")
set(QUILL_STORE_ID "com.example.quillmaze" CACHE STRING "The game's Google Play id")
set(QUILL_AMAZON_ID "com.example.quillmaze.amazon" CACHE STRING "The Amazon edition's id")
set(QUILL_OTHER_GAME_ID "com.example.otherwordgame" CACHE STRING "The store id of our other word game")
set(QUILL_STORE_PAGE "https://store.example/store/apps/details?id=com.example.quillmaze"
    CACHE STRING "The game's page on the store's web site")
set(QUILL_DEVELOPER_PAGE "https://store.example/store/apps/dev?id=1234567890"
    CACHE STRING "Our page on the store's web site")
option(QUILL_LONG_INTRO "Play the intro at its full length" OFF)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${PROJECT_BINARY_DIR}/generated/include/app/BuildSettings.h @ONLY)
