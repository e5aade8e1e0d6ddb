// The store for local save files. It saves any value that base/record.h knows, through a serializer and a CryptoStream
// whose key comes from the file's name. A save replaces the old file in one step, so a crash leaves one or the other.
// Nothing throws: a failure is logged and gives false, or the type's default value.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "base/record.h"
#include "storage/local/local_data_serializers.h"

namespace storage {

namespace StringExtensions {
/// h = h * 33 + c over the UTF-16 units, from 5381.
std::uint64_t Djb2Hash(std::string_view s);
}  // namespace StringExtensions

/// A relative path is relative to the working directory. A custom serializer stands in for the store's for one call.
class LocalData {
public:
    using Path = std::filesystem::path;
    using CustomSerializer = const ILocalDataSerializer*;

    /// MessagePack, unless another serializer is given.
    explicit LocalData(std::shared_ptr<const ILocalDataSerializer> serializer = nullptr);

    static const LocalData& Default();
    /// The same for one name in any folder and any letter case.
    static std::uint64_t GetFileKey(const Path& filePath);

    const ILocalDataSerializer& Serializer() const { return *_serializer; }

    /// The folder must exist.
    template <class T>
    bool Save(const T& obj, const Path& filePath, CustomSerializer customSerializer = nullptr) const {
        return SaveValue([&] { return base::ToJson(obj); }, filePath, {}, customSerializer);
    }

    /// A missing file is no failure. Of a file that cannot be decoded a copy is kept, since the next save replaces it.
    template <class T>
    T Load(const Path& filePath, CustomSerializer customSerializer = nullptr) const {
        return LoadAs<T>(filePath, {}, customSerializer);
    }

    // The work is done inside the call; the task is complete, and never failed or cancelled.
    template <class T>
    engine::Task<bool> SaveAsync(const T& obj, const Path& filePath, const engine::CancellationToken& token = {},
                                 CustomSerializer customSerializer = nullptr) const {
        return engine::CompletedTask(SaveValue([&] { return base::ToJson(obj); }, filePath, token, customSerializer));
    }
    template <class T>
    engine::Task<T> LoadAsync(const Path& filePath, const engine::CancellationToken& token = {},
                              CustomSerializer customSerializer = nullptr) const {
        return engine::CompletedTask(LoadAs<T>(filePath, token, customSerializer));
    }

    /// True also when there was no file.
    bool Delete(const Path& filePath) const;

private:
    template <class T>
    T LoadAs(const Path& filePath, const engine::CancellationToken& token, CustomSerializer customSerializer) const {
        T value{};
        LoadValue([&](const base::Json& json) { value = base::FromJson<T>(json); }, filePath, token, customSerializer);
        return value;
    }

    bool SaveValue(const std::function<base::Json()>& produce, const Path& filePath,
                   const engine::CancellationToken& token, CustomSerializer customSerializer) const;
    void LoadValue(const std::function<void(const base::Json&)>& consume, const Path& filePath,
                   const engine::CancellationToken& token, CustomSerializer customSerializer) const;

    std::shared_ptr<const ILocalDataSerializer> _serializer;
};

}  // namespace storage
