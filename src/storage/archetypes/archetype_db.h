#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/versioned_model.h"
#include "storage/archetypes/archetype_table.h"
#include "storage/sqlite/core_db.h"

namespace hfi::core::sqlite::archetypes {

/// The error handler that an `ArchetypeDB` starts with.
class DefaultArchetypeErrorHandler : public DefaultErrorHandler {
 public:
  using DefaultErrorHandler::DefaultErrorHandler;

  ErrorInfo GetErrorInfo(SQLite3::Result result) const { return ToErrorInfo(result); }
};

/// Keeps archetypes on the device, in the table that its user describes. Every write counts as a change.
class ArchetypeDB : public CoreDB,
                    public core::archetypes::ISqlArchetypesRepository,
                    public Tessel::utils::VersionedModel {
 public:
  ArchetypeDB(std::shared_ptr<const ArchetypeTable> table, std::shared_ptr<IArchetypeFactory> factory);

  IErrorHandler& ErrorHandler() override { return *errorHandler; }
  void SetErrorHandler(std::shared_ptr<IErrorHandler> handler) override;

  void AddArchetypeData(const ArchetypeID& id,
                        const Tessel::attributes::ReadOnlyAttributes& attributes) override;
  /// Joins a transaction that is open already.
  void SetArchetypeData(const ArchetypeList& archetypes) override;
  void DeleteArchetypes(const std::vector<ArchetypeID>& ids) override;

  OrderedMap<std::string, std::string> GetChecksums() override;
  void SetChecksums(const std::vector<std::pair<std::string, std::string>>& pairs) override;
  /// Forgets the checksums; the archetypes stay.
  void Clear();

  ReadOnlyDictionary<ArchetypeID, std::shared_ptr<ArchetypeComponent>> GetAllArchetypes(
      int capacity) override;
  bool DoesArchetypeIDExist(const ArchetypeID& id) override;
  std::shared_ptr<ArchetypeComponent> TryGetArchetype(const ArchetypeID& id) override;
  std::vector<ArchetypeID> GetAllArchetypeIDs(const std::vector<ArchetypeID>& except) override;
  ArchetypeList GetArchetypesForIDs(const std::vector<ArchetypeID>& ids) override;
  ArchetypeList GetArchetypesWithAttributes(const IAttributeDefinition& attribute) override;
  ArchetypeList GetArchetypesWithMatchingAttribute(const IAttributeDefinition& attribute,
                                                   const Texts& values) override;
  ArchetypeList GetArchetypesWithoutMatchingAttribute(const IAttributeDefinition& attribute,
                                                      const Texts& values) override;
  using ISqlArchetypesRepository::GetArchetypesWithMatchingAttribute;
  using ISqlArchetypesRepository::GetArchetypesWithoutMatchingAttribute;

 protected:
  std::vector<const Table*> InitialTables() const override { return {&checksumTable, archetypeTable.get()}; }
  void initialize() override;
  void dispose() override;
  /// The checksums describe the archetypes, so they go when those do.
  void onTableRebuilt(const Table& table) override;

 private:
  void store(const ArchetypeID& id, const Tessel::attributes::ReadOnlyAttributes& attributes);
  ArchetypeList selectWhere(const std::string& condition, const Texts& values, const char* operation);
  ArchetypeList selectByValue(const std::string& column, const char* comparison, Texts values,
                              const char* operation);
  std::string columnOf(const IAttributeDefinition& attribute) const;
  /// Shows the result to the error handler, and answers whether it is a success.
  bool check(SQLite3::Result result, const std::string& operation);

  StringPairTable checksumTable{"Checksums"};
  std::shared_ptr<const ArchetypeTable> archetypeTable;
  std::shared_ptr<IArchetypeFactory> factory;
  std::shared_ptr<IErrorHandler> errorHandler = std::make_shared<DefaultArchetypeErrorHandler>(*this);
  std::optional<ArchetypeSQLiteCommand> selectArchetypeCommand;
  std::optional<ArchetypeSQLiteCommand> selectAllArchetypesCommand;
  std::optional<SimpleSQLiteCommand> archetypeExistsCommand;
  std::optional<SimpleSQLiteCommand> selectAllArchetypeIDsCommand;
};

}  // namespace hfi::core::sqlite::archetypes
