-- Product lines.
CREATE TABLE vorna_ven.linha (
  sequencial_linha numeric(10) PRIMARY KEY,
  codigo_linha     varchar(10) NOT NULL,
  sigla            varchar(10),
  descricao        varchar(100)
);
-- The lines an agent sells, with the agent's discount and markup.
CREATE TABLE vorna_ven.linha_representante (
  sequencial_linha_representante numeric(10) PRIMARY KEY,
  codigo_representante           numeric(10) NOT NULL,
  sequencial_linha               numeric(10) NOT NULL REFERENCES vorna_ven.linha,
  desconto                       numeric(7,2) DEFAULT 0,
  acrescimo                      numeric(7,2) DEFAULT 0,
  principal                      numeric(1)
);
CREATE INDEX linha_representante_repr ON vorna_ven.linha_representante (codigo_representante);
-- Budgets of an agent per line.
CREATE TABLE vorna_ven.verba_linha (
  id_verba_linha       numeric(10) PRIMARY KEY,
  codigo_representante numeric(10) NOT NULL,
  sequencial_linha     numeric(10) NOT NULL,
  valor                numeric(15,2)
);
-- Each addition and deletion of an agent's list is kept in the change log under the agent's entity.
CREATE TRIGGER linha_representante_parametro_log AFTER INSERT OR UPDATE OR DELETE ON vorna_ven.linha_representante
  FOR EACH ROW EXECUTE FUNCTION vorna.registra_parametro_log('sequencial_linha_representante', 'codigo_representante');
