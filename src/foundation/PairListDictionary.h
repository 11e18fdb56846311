#pragma once

#include <map>
#include <string>
#include <vector>

namespace coil {

// A map that is stored as two parallel lists.
template <class TKey, class TValue>
class PairListDictionary : public std::map<TKey, TValue> {
public:
    void BeforeSaving() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // A later duplicate key wins, and the surplus of the longer list is ignored.
    void AfterLoading() {
        this->clear();
        for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) {
            (*this)[keyData[i]] = valueData[i];
        }
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

using StringIntDictionary = PairListDictionary<std::string, int>;

}  // namespace coil
