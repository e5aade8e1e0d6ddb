/*
 * Runs HTTP transfers through libcurl's multi interface. Start makes a Transfer, which describes
 * its request to an easy handle and joins the shared Pool. Polling one transfer advances all in
 * the pool, and Advance writes each result into the _outcome of the transfer that ended. Transfers
 * hold the pool by shared_ptr, so they may outlive the service that started them.
 */
#include "platform/net/curl_web_service.h"

#include <new>

#include <curl/curl.h>

namespace platform {

/// The multi handle, which runs all transfers and owns their connections.
class CurlWebService::Pool {
public:
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        if (!_multi) throw std::bad_alloc();
    }
    ~Pool() {
        // The easy handles must have left by now; each Transfer sees to that in its destructor.
        // The global cleanup has to come last.
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// `outcome` is set when the transfer has ended.
    void Add(CURL* easy, std::optional<CURLcode>& outcome) {
        // libcurl keeps this address until the handle is removed, so the optional must not move in
        // the meantime.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &outcome);
        // A handle that was not added would never report an end, so the failure is recorded here
        // and the next Poll returns it.
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) outcome = CURLE_FAILED_INIT;
    }

    void Remove(CURL* easy) { curl_multi_remove_handle(_multi, easy); }

    void Advance() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        // One perform may end several transfers, so the queue is read until it is empty.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            std::optional<CURLcode>* outcome = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &outcome);
            if (message->msg == CURLMSG_DONE) *outcome = message->data.result;
        }
    }

    void WaitForTraffic() {
        constexpr int kLongestWaitMs = 100;
        // Returns early on traffic, and after 100 ms at the latest, so that the caller's loop
        // comes back to drive libcurl's timeouts.
        curl_multi_poll(_multi, nullptr, 0, kLongestWaitMs, nullptr);
    }

private:
    CURLM* _multi = nullptr;
};

class CurlWebService::Transfer final : public WebOperation {
public:
    Transfer(const CurlWebService& service, WebRequest request)
        : _pool(service._pool),
          _pacing(service._pacing),
          _maxResponseBytes(service._maxResponseBytes),
          _request(std::move(request)) {
        if (!_easy) throw std::bad_alloc();
        DescribeRequest();
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_NOSIGNAL, 1L);
        // The handle joins only when its options are complete. The Advance after it starts the
        // transfer now and not at the first Poll.
        _pool->Add(_easy.get(), _outcome);
        _pool->Advance();
    }

    // This body runs before the members are destroyed, so the handle leaves the pool before it is
    // freed. Dropping an unfinished operation thus cancels it.
    ~Transfer() override { _pool->Remove(_easy.get()); }

    std::optional<WebResponse> Poll() override {
        _pool->Advance();
        // With Stepped pacing the call blocks until the transfer has ended; otherwise an
        // unfinished one gives nullopt at once.
        while (!_outcome && _pacing == WebPacing::Stepped) {
            _pool->WaitForTraffic();
            _pool->Advance();
        }
        if (!_outcome) return std::nullopt;
        // OnBody causes this code by refusing data, so it gets its own message.
        if (*_outcome == CURLE_WRITE_ERROR) return WebResponse::Failed("The response is too large");
        // The error buffer has the more exact text but may be empty, and then the general text for
        // the code is used.
        if (*_outcome != CURLE_OK) return WebResponse::Failed(*_errorText ? _errorText : curl_easy_strerror(*_outcome));
        return TakeResponse();
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void DescribeRequest() {
        Set(CURLOPT_URL, _request.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        Set(CURLOPT_TIMEOUT, static_cast<long>(_request.TimeoutSeconds));
        if (_request.Body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body->size()));
            // libcurl does not copy the body, so it reads from _request until the transfer ends.
            // This option alone would make the request a POST, but the custom method above still
            // names it, so a PUT stays a PUT.
            Set(CURLOPT_POSTFIELDS, _request.Body->data());
        }

        // To libcurl "Name:" drops a header that it would add by itself, and "Name;" sends an empty one.
        AddHeaderLine("Expect:");
        if (!_request.Headers.Contains("Accept")) AddHeaderLine("Accept:");
        for (const auto& [name, value] : _request.Headers) {
            AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
        }
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        // The first append turns a null list into a real one, so the pointer is given up and the
        // returned head stored.
        _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
    }

    // libcurl passes 1 as the unnamed size, so `size` is the number of bytes. With a limit of 1000
    // and 900 bytes held, 100 more are accepted and 101 end the transfer.
    static size_t OnBody(char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._body.size() + size > transfer._maxResponseBytes) return CURL_WRITEFUNC_ERROR;
        transfer._body.append(data, size);
        return size;
    }

    WebResponse TakeResponse() {
        WebResponse response;
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        constexpr int kLastRequest = -1;
        curl_header* header = nullptr;
        // CURLH_HEADER leaves out trailers and the headers of 1xx and proxy CONNECT responses.
        while ((header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, kLastRequest, header))) {
            response.Headers.Add(header->name, header->value);
        }
        // The body is moved out, so only the first Poll after the end can be relied on to give it.
        response.Body = std::move(_body);
        return response;
    }

    std::shared_ptr<Pool> _pool;
    WebPacing _pacing;
    size_t _maxResponseBytes;
    WebRequest _request;
    std::string _body;
    std::optional<CURLcode> _outcome;
    char _errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headerLines{nullptr, curl_slist_free_all};
    // Declared last and so destroyed first, while the header list, error buffer and request body
    // that it points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

CurlWebService::CurlWebService(WebPacing pacing, size_t maxResponseBytes)
    : _pool(std::make_shared<Pool>()), _pacing(pacing), _maxResponseBytes(maxResponseBytes) {}

std::unique_ptr<WebOperation> CurlWebService::Start(WebRequest request) {
    return std::make_unique<Transfer>(*this, std::move(request));
}

}  // namespace platform
