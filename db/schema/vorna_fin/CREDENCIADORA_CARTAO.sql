-- Card operators (acquirers): name, network and the entity that holds the CNPJ.
CREATE TABLE vorna_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric(10) PRIMARY KEY,
  nome                    varchar(60) NOT NULL,
  rede                    varchar(60),
  id_entidade             numeric(10)
);
