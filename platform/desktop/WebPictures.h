/*
 * Fetches a picture over HTTP and decodes the bytes when they arrive; a failed request reaches the
 * completion as an empty optional.
 */
#pragma once

#include "platform/Services.h"
#include "platform/desktop/Decoding.h"

namespace quill {

class WebPictures : public PictureLoader {
public:
    explicit WebPictures(Http& http) : http(http) {}

    Request load(const std::string& url, Completion completion) override {
        return http.send({.url = url, .maxBytes = mostBytes},
                         [completion = std::move(completion)](const HttpResult& bytes) {
                             completion(bytes ? decodePicture(*bytes) : std::nullopt);
                         });
    }

private:
    // 1,048,576 bytes, sent along with each request as its limit.
    static constexpr std::size_t mostBytes = std::size_t{1024} * 1024;

    Http& http;
};

} // namespace quill
