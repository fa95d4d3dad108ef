-- A title's slip printed on a pre-printed form ("I") and the situation of
-- its trade bill ("G" to print, "I" printed); the collection kind's minimum
-- slip amount, the additional fee below it and its remark printed on slips.
ALTER TABLE vorna_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS situacao           varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_duplicata varchar(1);
ALTER TABLE vorna_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS taxa_adicional      numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacao          varchar(200);
-- A trade bill's agreement mark: an instruction that changes the agreement;
-- a title sold at the point of sale for a rural property.
ALTER TABLE vorna_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1);
CREATE TABLE IF NOT EXISTS vorna_fin.venda_pdv (
  sequencial_venda_pdv numeric(12) PRIMARY KEY,
  id_propriedade_rural numeric(10)
);
ALTER TABLE vorna_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_venda_pdv numeric(12);
